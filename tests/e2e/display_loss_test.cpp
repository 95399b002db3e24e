#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

enum class Loss { serverKilled, windowDestroyed };

class LostDisplay : public GameOnScreen,
                    public ::testing::WithParamInterface<std::tuple<Loss, Phase>> {
 protected:
  LostDisplay() {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    errors_ = ::testing::TempDir() + "novaferry_" + test + ".txt";
    desktop_.stderrPath = errors_;
  }
  std::string errors_;
};

// Whatever the game is doing when its display goes, it says so in one line of
// its own and ends with status 1.
TEST_P(LostDisplay, TheGameSaysSoInOneLineAndEndsWithStatus1) {
  const auto [loss, phase] = GetParam();
  ASSERT_NO_FATAL_FAILURE(reach(phase));
  if (loss == Loss::serverKilled) {
    game().server().kill();
  } else {
    game().x().destroy(game().window());
  }
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(30000));
  ASSERT_TRUE(ended) << "still running 30 s after the display went";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 1);
  const std::string said = readFile(errors_);
  const std::string expected = loss == Loss::serverKilled
                                   ? "novaferry: lost the display (the connection to the X server "
                                   : "novaferry: lost the display (the window was destroyed)";
  EXPECT_EQ(said.rfind(expected, 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

INSTANTIATE_TEST_SUITE_P(
    LossesAndPhases, LostDisplay,
    ::testing::Combine(::testing::Values(Loss::serverKilled, Loss::windowDestroyed),
                       ::testing::Values(Phase::titleScreen, Phase::play, Phase::gameOverBox)),
    [](const ::testing::TestParamInfo<std::tuple<Loss, Phase>>& param) {
      return std::string(std::get<0>(param.param) == Loss::serverKilled ? "ServerKilled"
                                                                        : "WindowDestroyed") +
             nameOf(std::get<1>(param.param));
    });

// The server may go at any moment of the start, also while SDL sets the
// keyboard up and writes to a server that is no longer there: the game says
// why in one line and ends with status 1, never by a signal. Each start is
// killed at its own moment of the first 300 ms. Each server has a display
// number far above those servers take for themselves: a game that reached
// for the display after the kill could otherwise find another test's new
// server on the same number, play there and be closed by that test.
TEST(DisplayLostWhileStarting, TheGameSaysSoInOneLineAndEndsWithStatus1) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "no window manager takes part in a start this short";
  }
  constexpr int starts = 40;
  const std::string errors = ::testing::TempDir() + "novaferry_display_lost_while_starting.txt";
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> killedAfter(0, 300);
  std::uniform_int_distribution<int> displayNumber(20000, 60000);
  for (int start = 0; start < starts; ++start) {
    const int after = killedAfter(random);
    SCOPED_TRACE("the X server killed " + std::to_string(after) + " ms after the game started");
    std::unique_ptr<XvfbServer> started;
    for (int tries = 0; !started; ++tries) {
      try {
        started = std::make_unique<XvfbServer>(1024, 768, displayNumber(random));
      } catch (const std::runtime_error&) {
        if (tries == 5) {
          throw;
        }
      }
    }
    XvfbServer& server = *started;
    ChildProcess game({NOVAFERRY_BINARY},
                      {{"DISPLAY", server.display()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       sanitizerOptions()},
                      errors);
    std::this_thread::sleep_for(milliseconds(after));
    server.kill();
    const std::optional<ChildExit> ended = game.waitFor(startTimeout);
    ASSERT_TRUE(ended) << "still running after the display went";
    ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
    EXPECT_EQ(WEXITSTATUS(ended->status), 1);
    const std::string said = readFile(errors);
    EXPECT_EQ(said.rfind("novaferry: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
  std::filesystem::remove(errors);
}

}  // namespace
}  // namespace novaferry::e2e

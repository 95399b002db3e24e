#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

enum class Phase { titleScreen, play, gameOverBox };

class Sigterm : public GameOnScreen, public ::testing::WithParamInterface<Phase> {};

TEST_P(Sigterm, EndsTheGamePromptlyWithStatus0) {
  if (GetParam() == Phase::play) {
    game().typeKey(XK_space);
    ASSERT_FALSE(watchTaxi([](const TaxiSighting&) { return true; }, milliseconds(10000)).empty());
  }
  if (GetParam() == Phase::gameOverBox) {
    std::string failure;
    ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  }
  game().process().signal(SIGTERM);
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(5000));
  ASSERT_TRUE(ended) << "still running 5 s after SIGTERM";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, Sigterm,
                         ::testing::Values(Phase::titleScreen, Phase::play, Phase::gameOverBox),
                         [](const ::testing::TestParamInfo<Phase>& phase) {
                           switch (phase.param) {
                             case Phase::titleScreen:
                               return "OnTheTitleScreen";
                             case Phase::play:
                               return "InPlay";
                             case Phase::gameOverBox:
                               return "WithTheGameOverBoxOpen";
                           }
                           return "";
                         });

TEST(NoDisplay, TheGameSaysSoInOneLineAndExitsWithStatus1) {
  // A desktop login has a runtime folder even where no display is reachable,
  // as over a remote shell; without one the system's libraries complain too.
  std::string runtime = ::testing::TempDir() + "novaferry_runtime_XXXXXX";
  ASSERT_NE(::mkdtemp(runtime.data()), nullptr);
  const std::string errors = runtime + "/stderr.txt";
  std::string said;
  {
    ChildProcess game({NOVAFERRY_BINARY},
                      {{"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"SDL_VIDEODRIVER", std::nullopt},
                       {"XDG_RUNTIME_DIR", runtime},
                       sanitizerOptions()},
                      errors);
    const std::optional<ChildExit> ended = game.waitFor(startTimeout);
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    said = text.str();
    std::filesystem::remove_all(runtime);
    ASSERT_TRUE(ended) << "still running without a display";
    ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
    EXPECT_EQ(WEXITSTATUS(ended->status), 1);
  }
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
}  // namespace novaferry::e2e

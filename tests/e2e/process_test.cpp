/*
 * Checks how the game process ends. QuitSignal sends each quit signal in each Phase after reach
 * brings GameOnScreen there, and expects a normal exit with status 0 within 5 s. NoDisplay starts
 * the binary with every display variable removed and expects status 1 with a single line on
 * standard error.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

class QuitSignal : public GameOnScreen,
                   public ::testing::WithParamInterface<std::tuple<int, Phase>> {};

// SIGTERM and SIGINT ask the game to quit, and so does SIGHUP, the terminal
// closing under it.
TEST_P(QuitSignal, EndsTheGamePromptlyWithStatus0) {
  const auto [signal, phase] = GetParam();
  // reach's ASSERTs return only from reach, so the wrapper stops the test as well.
  ASSERT_NO_FATAL_FAILURE(reach(phase));
  game().process().signal(signal);
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(5000));
  ASSERT_TRUE(ended) << "still running 5 s after the signal";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

// Combine gives 3 x 3 = 9 cases, named by the signal's abbreviation without "SIG" followed by the
// phase, such as "TERMOnTheTitleScreen".
INSTANTIATE_TEST_SUITE_P(SignalsAndPhases, QuitSignal,
                         ::testing::Combine(::testing::Values(SIGTERM, SIGINT, SIGHUP),
                                            ::testing::Values(Phase::titleScreen, Phase::play,
                                                              Phase::gameOverBox)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Phase>>& param) {
                           return std::string(sigabbrev_np(std::get<0>(param.param))) +
                                  nameOf(std::get<1>(param.param));
                         });

TEST(NoDisplay, TheGameSaysSoInOneLineAndExitsWithStatus1) {
  // A desktop login has a runtime folder even where no display is reachable,
  // as over a remote shell; without one the system's libraries complain too.
  std::string runtime = ::testing::TempDir() + "novaferry_runtime_XXXXXX";
  // mkdtemp replaces the XXXXXX in place, which is why the buffer must be writable; nullptr means
  // no folder was made.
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
    said = readFile(errors);
    // The folder is removed before the ASSERTs below, which would otherwise return early and leave
    // it behind.
    std::filesystem::remove_all(runtime);
    ASSERT_TRUE(ended) << "still running without a display";
    ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
    EXPECT_EQ(WEXITSTATUS(ended->status), 1);
  }
  // Needed because on an empty string size() - 1 wraps to npos, which equals what find returns, so
  // the check below would pass.
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
}  // namespace novaferry::e2e

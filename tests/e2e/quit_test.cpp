#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "harness/playfield.h"
#include "harness/program_on_screen.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

class CloseLoop : public ::testing::TestWithParam<bool> {};

// The close button, pressed again and again on a fresh game each time, on the
// title screen and in play by turns: the game ends with status 0 every time,
// also while two busy processes keep the machine's cores loaded. Under a
// window manager the close is asked of it, as wmctrl -c does; on the bare
// server the window is sent what a window manager sends.
TEST_P(CloseLoop, EveryCloseEndsTheGameWithStatus0) {
  constexpr int closes = 20;
  XvfbServer server;
  XClient x(server.display());
  std::unique_ptr<WindowManager> windowManager;
  if (const std::string manager = windowManagerToUse(); !manager.empty()) {
    windowManager = std::make_unique<WindowManager>(manager, server.display(), x);
  }
  std::vector<std::unique_ptr<ChildProcess>> burners;
  if (GetParam()) {
    for (int i = 0; i < 2; ++i) {
      burners.push_back(std::make_unique<ChildProcess>(
          std::vector<std::string>{"/bin/sh", "-c", "while :; do :; done"},
          std::vector<EnvironmentChange>{}));
    }
  }
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  const std::string errors = ::testing::TempDir() + "novaferry_" + test + ".txt";
  int clean = 0;
  std::string failures;
  for (int i = 0; i < closes; ++i) {
    ChildProcess game({NOVAFERRY_BINARY},
                      {{"DISPLAY", server.display()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       sanitizerOptions()},
                      errors);
    const std::optional<Window> window = x.waitForWindow(gameCaption, startTimeout);
    ASSERT_TRUE(window) << "close " << i << ": the window did not come up";
    if (i % 2 == 1) {
      x.typeKey(*window, XK_space);
      const auto deadline = std::chrono::steady_clock::now() + milliseconds(30000);
      std::optional<Frame> frame;
      while ((frame = x.capture(*window)) && !findTaxi(*frame) &&
             std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(5));
      }
    }
    if (windowManager) {
      x.askWindowManagerToClose(*window);
    } else {
      x.sendDeleteWindow(*window);
    }
    const std::optional<ChildExit> ended = game.waitFor(milliseconds(30000));
    if (ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0) {
      ++clean;
    } else {
      failures +=
          "close " + std::to_string(i) + ": " +
          (!ended                     ? std::string("still running after 30 s")
           : WIFEXITED(ended->status) ? "status " + std::to_string(WEXITSTATUS(ended->status))
                                      : "signal " + std::to_string(WTERMSIG(ended->status))) +
          "; said: " + readFile(errors) + "\n";
    }
  }
  std::printf("%d of %d closes ended with status 0\n", clean, closes);
  RecordProperty("clean_closes", clean);
  EXPECT_EQ(clean, closes) << failures;
}

INSTANTIATE_TEST_SUITE_P(Machine, CloseLoop, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& loaded) {
                           return loaded.param ? "Loaded" : "Idle";
                         });

}  // namespace
}  // namespace novaferry::e2e

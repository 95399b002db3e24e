#include <gtest/gtest.h>
#include <sys/wait.h>

#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

using KeyFlood = GameOnScreen;

// A flood of keys (a stuck key, a program typing) that comes while the game
// is held up, its core busy or its process stopped, waits for it in one long
// queue. Going again, the game works it off and stays with the player: its
// picture keeps changing, its keyboard comes back to it (F11 takes the
// window to fullscreen), and it closes when the window manager asks.
TEST_F(KeyFlood, LeavesTheGameDrawingAndClosingWhenAsked) {
  constexpr int keys = 100000;
  constexpr milliseconds patience{30000};
  game().process().signal(SIGSTOP);
  game().x().floodKeys(game().window(), keys);
  game().process().signal(SIGCONT);
  // The flood's first key started a game, whose cabs move.
  const std::optional<Frame> playing =
      game().waitForFrame([this](const Frame& frame) { return frame != titleAtStart_; }, patience);
  ASSERT_TRUE(playing) << "the title screen still stood 30 s after the flood";
  EXPECT_TRUE(
      game().waitForFrame([&playing](const Frame& frame) { return frame != *playing; }, patience))
      << "the picture stood still for 30 s after the flood";
  // Once the flood is over the keyboard is the game's again, where it was.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (game().x().focus() != game().window() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  ASSERT_EQ(game().x().focus(), game().window())
      << "the keyboard went elsewhere after the flood (focus " << game().x().focus() << ")";
  game().x().pressKey(XK_F11);
  const auto covers = [this] {
    const std::optional<WindowGeometry> where = game().x().geometry(game().window());
    return where && where->width == Desktop{}.width;
  };
  while (!covers() && std::chrono::steady_clock::now() < deadline + patience) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_TRUE(covers()) << "F11 after the flood did not take the window to fullscreen";
  if (game().underWindowManager()) {
    game().x().askWindowManagerToClose(game().window());
  } else {
    game().x().sendDeleteWindow(game().window());
  }
  const std::optional<ChildExit> ended = game().process().waitFor(patience);
  ASSERT_TRUE(ended) << "still running 30 s after the window was closed";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

}  // namespace
}  // namespace novaferry::e2e

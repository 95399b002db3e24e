#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

using KeyFlood = GameOnScreen;

// A flood of keys (a stuck key, a program typing) that comes while the game
// is held up, its core busy or its process stopped, waits for it in one long
// queue. Going again, the game works it off and stays with the player: its
// picture keeps changing, and it closes when the window manager asks.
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

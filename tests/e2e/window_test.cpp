#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

TEST_F(GameOnScreen, WindowHasItsCaptionAClientAreaOf500By350AndIsCentred) {
  EXPECT_EQ(game().x().name(game().window()), gameCaption);
  const std::optional<WindowGeometry> where = game().x().geometry(game().window());
  ASSERT_TRUE(where);
  EXPECT_EQ(where->width, clientWidth);
  EXPECT_EQ(where->height, clientHeight);
  // With no window manager the window stands where the game asked: the
  // middle of the 1024 x 768 screen. A window manager moves it by its frame.
  const int slack = game().underWindowManager() ? 50 : 0;
  EXPECT_NEAR(where->x, (1024 - clientWidth) / 2, slack);
  EXPECT_NEAR(where->y, (768 - clientHeight) / 2, slack);
}

// The game draws whole at any size, so the window may take any size down to
// the playfield's own, and leaves every box to the window manager.
TEST_F(GameOnScreen, WindowCanBeResizedMaximizedAndMinimizedButNotMadeSmaller) {
  const std::optional<XSizeHints> hints = game().x().normalHints(game().window());
  ASSERT_TRUE(hints);
  ASSERT_TRUE(hints->flags & PMinSize);
  EXPECT_EQ(hints->min_width, clientWidth);
  EXPECT_EQ(hints->min_height, clientHeight);
  if (hints->flags & PMaxSize) {
    EXPECT_GE(hints->max_width, 1 << 15);
    EXPECT_GE(hints->max_height, 1 << 15);
  }
  // The Motif hints, if any, keep no function and no decoration from the frame.
  const std::vector<long> motif = game().x().values(game().window(), "_MOTIF_WM_HINTS");
  if (!motif.empty()) {
    ASSERT_EQ(motif.size(), 5u);
    EXPECT_FALSE(motif[0] & 1) << "the window names the functions its frame offers";
    EXPECT_TRUE(!(motif[0] & 2) || (motif[2] & 1)) << "the window names its decorations";
  }
  if (!game().underWindowManager()) {
    return;
  }
  // Maximizing and fullscreen are done, not just offered, by the tests of the window's size.
  const std::vector<std::string> offered =
      game().x().atoms(game().window(), "_NET_WM_ALLOWED_ACTIONS");
  for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE"}) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), action), offered.end())
        << windowManagerToUse() << " does not offer " << action;
  }
}

// On a screen smaller than the window, the window (and the frame with its
// caption, under a window manager) starts at the top-left corner rather than
// centred off the screen's edges.
TEST(SmallScreen, TheWindowStartsAtTheTopLeftCorner) {
  Desktop small;
  small.width = 400;
  small.height = 300;
  ProgramOnScreen game(NOVAFERRY_BINARY, gameCaption, small);
  const std::optional<WindowGeometry> frame = game.x().frameGeometry(game.window());
  const std::optional<WindowGeometry> client = game.x().geometry(game.window());
  ASSERT_TRUE(frame && client);
  // The frame's inside corner, within its border of a pixel or two.
  EXPECT_GE(frame->x, 0);
  EXPECT_LE(frame->x, 2);
  EXPECT_GE(frame->y, 0);
  EXPECT_LE(frame->y, 2);
  EXPECT_GE(client->x, 0);
  EXPECT_GE(client->y, 0);
}

}  // namespace
}  // namespace novaferry::e2e

#include <gtest/gtest.h>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

TEST_F(GameOnScreen, WindowHasItsCaptionAFixedClientAreaOf500By350AndIsCentred) {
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

  const std::optional<XSizeHints> hints = game().x().normalHints(game().window());
  ASSERT_TRUE(hints);
  ASSERT_TRUE(hints->flags & PMinSize);
  ASSERT_TRUE(hints->flags & PMaxSize);
  EXPECT_EQ(hints->min_width, clientWidth);
  EXPECT_EQ(hints->max_width, clientWidth);
  EXPECT_EQ(hints->min_height, clientHeight);
  EXPECT_EQ(hints->max_height, clientHeight);
}

class SmallScreen : public ::testing::TestWithParam<bool> {};

// On a screen smaller than the window, the window (and the frame with its
// caption, under a window manager) starts at the top-left corner rather than
// centred off the screen's edges.
TEST_P(SmallScreen, TheWindowStartsAtTheTopLeftCorner) {
  ProgramOnScreen game(NOVAFERRY_BINARY, gameCaption, {400, 300, GetParam()});
  const std::optional<WindowGeometry> frame = game.x().frameOnScreen(game.window());
  const std::optional<WindowGeometry> client = game.x().onScreen(game.window());
  ASSERT_TRUE(frame && client);
  EXPECT_EQ(frame->x, 0);
  EXPECT_EQ(frame->y, 0);
  EXPECT_GE(client->x, 0);
  EXPECT_GE(client->y, 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, SmallScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& openbox) {
                           return openbox.param ? "Openbox" : "NoWindowManager";
                         });

}  // namespace
}  // namespace novaferry::e2e

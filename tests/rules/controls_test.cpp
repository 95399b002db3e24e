/*
 * Checks how key presses steer the taxi. The first key after loading only starts play. Up (38) and
 * down (40) lock the taxi into a shaft column when it is close enough, and left (37) and right
 * (39) work only near a floor line. The taxi picture follows its direction and load. The Controls
 * fixture starts a game, and each case then sets the taxi's position and velocity directly before
 * pressing a key, so results come from the key handler alone.
 */
#include "tests/rules/game_fixture.h"

namespace novaferry {
namespace {

TEST_F(GameTest, TheFirstKeyOnlyStartsTheGame) {
  // Whatever the first key is, arrows and 13 included, it is swallowed: k comes back as 0, and the
  // taxi keeps its starting velocity of -5, 0.
  for (const std::uint16_t code : {37, 38, 39, 40, 13}) {
    // Each code needs a game that has not started yet, so a platform and game are built per
    // iteration.
    CalmPlatform fresh;
    Game g(fresh);
    g.Form_Load();
    std::uint16_t k = code;
    g.Form_KeyDown(k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(g.state().started, 1);
    EXPECT_FALSE(fresh.titleVisible());
    EXPECT_EQ(fresh.timer1, 1);
    EXPECT_EQ(g.state().jikiDX, -5);
    EXPECT_EQ(g.state().jikiDY, 0);
    EXPECT_EQ(fresh.sprite(SpriteArray::jiki, 0).picture, 2);
  }
}

class Controls : public GameTest {
 protected:
  Controls() { start(); }
  void taxi(int x, int y, int dx, int dy) {
    s().jikiX = x;
    s().jikiY = y;
    s().jikiDX = dx;
    s().jikiDY = dy;
  }
};

TEST_F(Controls, UpAndDownCaptureTheTaxiWithinSixteenPixelsOfAShaft) {
  // Shafts sit at x 105 and 365 with a band of 16 each side, so 89 and 121 snap to 105 while 88
  // and 122 stay where they are.
  const struct {
    int x;
    bool captured;
    int shaft;
  } cases[] = {{89, true, 105},  {121, true, 105}, {88, false, 0},  {122, false, 0},
               {349, true, 365}, {381, true, 365}, {348, false, 0}, {382, false, 0}};
  for (const auto& c : cases) {
    for (const std::uint16_t code : {38, 40}) {
      taxi(c.x, 145, 5, 0);
      key(code);
      // A captured taxi snaps to the shaft x, drops its horizontal speed and takes dy -5 for up or
      // 5 for down.
      EXPECT_EQ(s().jikiX, c.captured ? c.shaft : c.x) << c.x;
      EXPECT_EQ(s().jikiDX, c.captured ? 0 : 5) << c.x;
      EXPECT_EQ(s().jikiDY, c.captured ? (code == 38 ? -5 : 5) : 0) << c.x;
    }
  }
}

TEST_F(Controls, UpReversesADescentAtAnyHeight) {
  taxi(105, 120, 0, 5);
  key(38);
  EXPECT_EQ(s().jikiDY, -5);
  // Only the direction changes: y stays 120 even though it lies between floor lines.
  EXPECT_EQ(s().jikiY, 120);
}

TEST_F(Controls, LeftAndRightNeedAFloorLineWithinSixteenPixels) {
  // Floor lines are 75, 145, 215 and 285, so 91 is 16 below 75 and snaps to it, while 92 and 128
  // are in no band and the taxi keeps climbing.
  const struct {
    int y;
    bool acts;
    int snapped;
  } cases[] = {{91, true, 75},   {92, false, 92}, {128, false, 128},
               {129, true, 145}, {59, true, 75},  {301, true, 285}};
  for (const auto& c : cases) {
    for (const std::uint16_t code : {37, 39}) {
      taxi(105, c.y, 0, -5);
      key(code);
      EXPECT_EQ(s().jikiY, c.snapped) << c.y;
      EXPECT_EQ(s().jikiDX, c.acts ? (code == 37 ? -5 : 5) : 0) << c.y;
      EXPECT_EQ(s().jikiDY, c.acts ? 0 : -5) << c.y;
    }
  }
}

TEST_F(Controls, ThePictureFacesTheWayAndShowsThePassenger) {
  const struct {
    int carry;
    std::uint16_t code;
    int picture;
  } cases[] = {{0, 39, 1}, {0, 37, 2}, {2, 39, 3}, {2, 37, 4}};
  for (const auto& c : cases) {
    s().carry = c.carry;
    key(c.code);
    EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, c.picture);
  }
}

TEST_F(Controls, ModifiersAndRepeatsChangeNothing) {
  taxi(100, 145, 5, 0);
  // The shift argument 1 and later 7 makes no difference, and a repeated up press on a taxi
  // already captured at 105 changes nothing.
  key(38, 1);
  const GameState once = s();
  key(38, 7);
  key(38);
  EXPECT_EQ(s().jikiX, once.jikiX);
  EXPECT_EQ(s().jikiDY, once.jikiDY);
  EXPECT_EQ(once.jikiX, 105);
}

TEST_F(Controls, DownAtTheBottomHoldsTheTaxiInTheShaft) {
  s().tekiX = {250, 250};
  taxi(365, 285, 0, 0);
  key(40);
  tick(3);
  // Three ticks at dy 5 from the bottom line leave the taxi clamped at 285 with its downward speed
  // kept.
  EXPECT_EQ(s().jikiY, 285);
  EXPECT_EQ(s().jikiDY, 5);
}

}  // namespace
}  // namespace novaferry

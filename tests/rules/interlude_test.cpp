/*
 * Checks the pause between levels that starts when the fourth passenger is set down. Timer2 takes
 * over from Timer1, and the four passengers walk right for 21 ticks. The next level then starts
 * with faster cabs and the passengers back at the left. The fixture builds the moment before the
 * fourth delivery and runs one tick to make it.
 */
#include "tests/rules/game_fixture.h"

namespace novaferry {
namespace {

// A level whose fourth delivery has just been made: four passengers at x 440.
class Interlude : public GameTest {
 protected:
  Interlude() {
    start();
    s().score = 3;
    s().floorFilled = {1, 1, 1, 0};
    s().hitoWaiting = {0, 0, 0, 0};
    s().hitoX = {440, 440, 440, 48};
    s().hitoY = {91, 161, 231, 301};
    s().carry = 2;
    s().rider = 3;
    s().jikiX = 404;
    s().jikiY = 285;
    s().jikiDX = 5;
    s().tekiX = {250, 250};
    s().tekiY = {145, 145};
    // This tick sets down passenger 3 on floor 3 at the right wall, which fills every floor and
    // switches to Timer2.
    tick();
  }
};

TEST_F(Interlude, LastsExactly21TicksAndMakesTheCabsFaster) {
  ASSERT_EQ(platform.timer2, 1);
  ASSERT_EQ(s().hitoX, (std::array{440, 440, 440, 440}));
  // Each interlude tick moves every passenger one pixel right, so 20 ticks take them from 440 to
  // 460.
  tick(20);
  EXPECT_EQ(s().hitoX, (std::array{460, 460, 460, 460}));
  EXPECT_EQ(platform.timer2, 1);

  tick();
  EXPECT_EQ(platform.timer1, 1);
  EXPECT_EQ(platform.timer2, 0);
  EXPECT_EQ(s().tekiSpeed, 4);
  EXPECT_EQ(s().hitoX, (std::array{48, 48, 48, 48}));
  EXPECT_EQ(s().hitoY, (std::array{91, 161, 231, 301}));
  EXPECT_EQ(s().hitoWaiting, (std::array{1, 1, 1, 1}));
  EXPECT_EQ(s().floorFilled, (std::array{0, 0, 0, 0}));
  // Only passenger 0 stepped on the last tick; the walk's poses stay.
  EXPECT_EQ(sprite(SpriteArray::hito, 0).x, 461);
  EXPECT_EQ(sprite(SpriteArray::hito, 0).picture, 5);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(sprite(SpriteArray::hito, i).x, 460);
    EXPECT_EQ(sprite(SpriteArray::hito, i).picture, 4);
  }
  // The taxi keeps its place and steps; score and load carry over.
  EXPECT_EQ(s().score, 4);
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(s().jikiDX, 5);
}

TEST_F(Interlude, KeysSteerButTheTaxiWaitsForTheNextLevel) {
  std::uint16_t left = 37;
  game.Form_KeyDown(left, 0);
  // The key still sets the direction and picture 2, but the taxi stays at 404 while only Timer2
  // runs.
  tick(5);
  EXPECT_EQ(s().jikiDX, -5);
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, 2);
}

TEST_F(Interlude, TheSecondClearedLevelRaisesTheSpeedTo5) {
  // These 21 ticks finish the first interlude and the next runs a level tick, after which the
  // fourth delivery is staged again for a second interlude.
  tick(21);
  tick();
  EXPECT_EQ(sprite(SpriteArray::hito, 2).x, 48);
  s().score = 7;
  s().floorFilled = {1, 1, 1, 0};
  s().hitoX = {440, 440, 440, 48};
  s().carry = 2;
  s().jikiX = 404;
  s().jikiY = 285;
  tick();
  tick(21);
  EXPECT_EQ(s().tekiSpeed, 5);
}

}  // namespace
}  // namespace novaferry

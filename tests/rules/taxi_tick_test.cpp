#include "tests/rules/game_fixture.h"

namespace novaferry {
namespace {

class TaxiTick : public GameTest {
 protected:
  TaxiTick() {
    start();
    parkCabs();
  }
  // Flies the empty taxi from the start into the left wall of floor 0.
  void pickUpOnFloor0() { tick(29); }
  // Places the taxi just short of the right wall of a floor, flying right.
  void approachRightWall(int y) {
    // 399 plus 5 lands on the right wall at 404 in one tick.
    s().jikiX = 399;
    s().jikiY = y;
    s().jikiDX = 5;
    s().jikiDY = 0;
  }
};

TEST_F(TaxiTick, PrintsTheScoreAtTheTopLeftOnEveryTick) {
  tick();
  // One line, SCORE and the score, is printed on each tick.
  EXPECT_EQ(platform.printed, (std::vector<std::string>{"SCORE 0"}));
  tick();
  EXPECT_EQ(platform.printed.size(), 2u);
}

TEST_F(TaxiTick, ReachesTheLeftWallAfter28TicksAndCollectsOnThe29th) {
  tick(28);
  EXPECT_EQ(s().jikiX, 60);
  EXPECT_EQ(s().carry, 0);
  EXPECT_EQ(s().hitoWaiting[0], 1);

  tick();
  // Collecting happens on a tick when the taxi is already at the wall: x stays 60 and the picture
  // becomes 4, loaded and facing left.
  EXPECT_EQ(s().jikiX, 60);
  EXPECT_EQ(s().carry, 2);
  EXPECT_EQ(s().rider, 0);
  EXPECT_EQ(s().hitoWaiting[0], 0);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, 4);
  EXPECT_FALSE(sprite(SpriteArray::hito, 0).visible);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).x, 60);
}

TEST_F(TaxiTick, PushingOnAtTheLeftWallChangesNothingMore) {
  pickUpOnFloor0();
  const GameState before = s();
  tick(5);
  EXPECT_EQ(s().jikiX, 60);
  EXPECT_EQ(s().carry, before.carry);
  EXPECT_EQ(s().hitoWaiting, before.hitoWaiting);
}

TEST_F(TaxiTick, ALoadedTaxiLeavesAnotherFloorsPassengerWaiting) {
  pickUpOnFloor0();
  s().jikiY = 145;
  tick();
  EXPECT_EQ(s().rider, 0);
  EXPECT_EQ(s().hitoWaiting[1], 1);
  EXPECT_TRUE(sprite(SpriteArray::hito, 1).visible);
}

TEST_F(TaxiTick, SetsDownOnAnotherFloorThanItCollectedOn) {
  s().jikiX = 65;
  s().jikiY = 285;
  tick(2);
  ASSERT_EQ(s().rider, 3);
  approachRightWall(75);
  tick();
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(s().carry, 2);  // arriving exactly at the wall does not touch it
  tick();
  EXPECT_EQ(s().carry, 0);
  EXPECT_EQ(s().score, 1);
  EXPECT_EQ(s().floorFilled, (std::array{1, 0, 0, 0}));
  // The delivered passenger is drawn at the right end of floor 0, at x 440 and y 91, the passenger
  // height on that floor.
  EXPECT_EQ(s().hitoX[3], 440);
  EXPECT_EQ(s().hitoY[3], 91);
  EXPECT_EQ(sprite(SpriteArray::hito, 3).x, 440);
  EXPECT_EQ(sprite(SpriteArray::hito, 3).y, 91);
  EXPECT_TRUE(sprite(SpriteArray::hito, 3).visible);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, 1);
}

TEST_F(TaxiTick, OnlyStopsAtTheRightWallWhenEmptyOrTheFloorIsFilled) {
  approachRightWall(145);
  tick(2);
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(s().score, 0);

  // A loaded taxi at a floor that is already filled does not set down, although its rider came
  // from another floor.
  s().carry = 2;
  s().rider = 2;
  s().floorFilled[1] = 1;
  tick();
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(s().carry, 2);
  EXPECT_EQ(s().score, 0);
}

TEST_F(TaxiTick, EveryFourthDeliveryEndsTheLevelAndTheTick) {
  s().score = 7;
  s().floorFilled = {1, 1, 1, 0};
  s().carry = 2;
  s().rider = 1;
  approachRightWall(285);
  tick();
  const SpriteView taxiBefore = sprite(SpriteArray::jiki, 0);
  const SpriteView cabBefore = sprite(SpriteArray::teki, 0);
  // The draw count shows that the cabs did not run in the tick that ended the level.
  const int drawsBefore = platform.draws;
  tick();
  EXPECT_EQ(s().score, 8);
  EXPECT_EQ(s().jikiX, 404);
  EXPECT_EQ(platform.timer1, 0);
  EXPECT_EQ(platform.timer2, 1);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).x, taxiBefore.x);
  EXPECT_EQ(sprite(SpriteArray::teki, 0).x, cabBefore.x);
  EXPECT_EQ(platform.draws, drawsBefore);  // the cabs did not run
}

TEST_F(TaxiTick, ClampsTheTaxiToTheTopAndBottomFloorLines) {
  s().jikiX = 105;
  s().jikiY = 80;
  s().jikiDX = 0;
  s().jikiDY = -5;
  // From 80 at -5 the taxi reaches 75 and stays clamped there, keeping dy -5.
  tick(3);
  EXPECT_EQ(s().jikiY, 75);
  EXPECT_EQ(s().jikiDY, -5);

  s().jikiY = 280;
  s().jikiDY = 5;
  tick(3);
  EXPECT_EQ(s().jikiY, 285);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).y, 285);
}

}  // namespace
}  // namespace novaferry

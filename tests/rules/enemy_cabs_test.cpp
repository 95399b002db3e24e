/*
 * Checks the two enemy cabs' rules for each tick. Cabs cruise along floor lines, turn at the end
 * walls, and may enter a shaft near x 105 or 365 by a random draw. In the shaft they ride toward
 * the taxi's height and leave by a roll near a floor line, and they can hit the taxi. The fixture
 * places cab 0 through cab0 and scripts random draws with queue; unqueued draws give 0.5, which
 * keeps a cab doing what it was doing.
 */
#include "tests/rules/game_fixture.h"

namespace novaferry {
namespace {

// Cab 0 alone matters here; cab 1 cruises far from the taxi on floor 2 and
// the taxi waits at the left wall of floor 0.
class EnemyCabs : public GameTest {
 protected:
  EnemyCabs() {
    start();
    s().jikiX = 60;
    s().jikiDX = 0;
    s().tekiX[1] = 250;
  }
  void cab0(int x, int y, int dx, int dy, int mode) {
    s().tekiX[0] = x;
    s().tekiY[0] = y;
    s().tekiDX[0] = dx;
    s().tekiDY[0] = dy;
    s().tekiMode[0] = mode;
  }
};

TEST_F(EnemyCabs, TurnAtTheEndWallsOnTheSameTick) {
  // From 62 at -3 the move would reach 59, past the left wall at 60, so the cab is held at 60,
  // reversed to 3 and shown with picture 3, all in one tick.
  cab0(62, 215, -3, 0, 0);
  tick();
  EXPECT_EQ(s().tekiX[0], 60);
  EXPECT_EQ(s().tekiDX[0], 3);
  EXPECT_EQ(sprite(SpriteArray::teki, 0).picture, 3);

  // From 402 at 4 the move would end at 406, so the cab is put back at 404, turned to -4 and its
  // sprite drawn at 404.
  cab0(402, 215, 4, 0, 0);
  tick();
  EXPECT_EQ(s().tekiX[0], 404);
  EXPECT_EQ(s().tekiDX[0], -4);
  EXPECT_EQ(sprite(SpriteArray::teki, 0).picture, 2);
  EXPECT_EQ(sprite(SpriteArray::teki, 0).x, 404);
}

TEST_F(EnemyCabs, DrawTwoChancesOnEveryCruisingTickWhereverTheyAre) {
  cab0(250, 215, 3, 0, 0);
  tick();
  // Each cruising cab draws twice per tick, so two cabs make four draws even at x 250, far from
  // any shaft.
  EXPECT_EQ(platform.draws, 4);
}

// The chance is tested where the move leaves the cab, so a cab that ends its
// move from 89 to 121 (or 349 to 381) can enter.
TEST_F(EnemyCabs, EnterAShaftOnlyWithinSixteenPixelsOfIt) {
  const struct {
    int xAfterMove, shaft;
    bool enters;
  } cases[] = {{89, 105, true},  {121, 105, true}, {88, 105, false},  {122, 105, false},
               {349, 365, true}, {381, 365, true}, {348, 365, false}, {382, 365, false}};
  for (const auto& c : cases) {
    cab0(c.xAfterMove - 3, 215, 3, 0, 0);
    // The two 0 draws offer the chance to enter, so whether the cab enters depends only on its x
    // after the move.
    platform.queue({0.0f, 0.0f});
    if (c.enters) {
      platform.queue({0.5f});
    }
    tick();
    EXPECT_EQ(s().tekiMode[0], c.enters ? 1 : 0) << "x " << c.xAfterMove;
    EXPECT_EQ(s().tekiX[0], c.enters ? c.shaft : c.xAfterMove) << "x " << c.xAfterMove;
  }
}

TEST_F(EnemyCabs, ANearMissOfTheChanceKeepsCruising) {
  cab0(102, 215, 3, 0, 0);
  // A first draw of 0.0667 instead of 0 misses the chance, even though the move from 102 ends
  // exactly on the shaft at 105.
  platform.queue({0.0667f, 0.5f});
  tick();
  EXPECT_EQ(s().tekiMode[0], 0);
}

TEST_F(EnemyCabs, EnterTowardTheTaxisHeightAndMoveAtOnce) {
  // With the taxi above, the cab goes up at -3; below, it goes down at 3; on the same line it gets
  // dy 0. It moves by dy in the same tick and stores roll 9.
  const struct { int taxiY, cabY, dy; } cases[] = {{75, 215, -3}, {285, 145, 3}, {145, 145, 0}};
  for (const auto& c : cases) {
    s().jikiY = c.taxiY;
    cab0(102, c.cabY, 3, 0, 0);
    platform.queue({0.0f, 0.5f, 0.5f});
    tick();
    EXPECT_EQ(s().tekiDY[0], c.dy);
    EXPECT_EQ(s().tekiDX[0], 0);
    EXPECT_EQ(s().tekiY[0], c.cabY + c.dy);
    EXPECT_EQ(s().tekiRoll[0], 9);
  }
}

TEST_F(EnemyCabs, CanLeaveTheShaftOnTheTickItEntered) {
  s().jikiY = 75;
  cab0(102, 215, 3, 0, 0);
  platform.queue({0.0f, 0.5f, 0.0f});
  tick();
  EXPECT_EQ(s().tekiMode[0], 0);
  EXPECT_EQ(s().tekiX[0], 105);
  EXPECT_EQ(s().tekiY[0], 215);
  EXPECT_EQ(s().tekiDX[0], -3);
}

TEST_F(EnemyCabs, TurnOnlyOnceAMovePassesTheTopOrBottomLine) {
  // From 78 at -3 the cab lands exactly on 75 and keeps going up; only the next move, which would
  // pass 75, holds it there and turns it to 3.
  cab0(105, 78, 0, -3, 1);
  tick();
  EXPECT_EQ(s().tekiY[0], 75);
  EXPECT_EQ(s().tekiDY[0], -3);
  tick();
  EXPECT_EQ(s().tekiY[0], 75);
  EXPECT_EQ(s().tekiDY[0], 3);

  // From 284 at 3 the move passes 285, so the cab is held at 285 and turned at once.
  cab0(365, 284, 0, 3, 1);
  tick();
  EXPECT_EQ(s().tekiY[0], 285);
  EXPECT_EQ(s().tekiDY[0], -3);
}

// The turn comes before the exit test: from speed 17 a move can end more than
// 16 pixels past the top or bottom line, and the cab may still leave once held.
TEST_F(EnemyCabs, TurnBeforeTheExitTestAtAnySpeed) {
  s().tekiSpeed = 17;
  for (const int line : {75, 285}) {
    const int dy = line == 75 ? -17 : 17;
    cab0(105, line, 0, dy, 1);
    platform.queue({0.0f});
    tick();
    EXPECT_EQ(s().tekiMode[0], 0) << line;
    EXPECT_EQ(s().tekiY[0], line) << line;
    // A 0 draw sends the cab off left at the full cruising speed, -17.
    EXPECT_EQ(s().tekiDX[0], -17) << line;
  }
}

TEST_F(EnemyCabs, LeaveByTheRollOnlyWithinSixteenPixelsOfAFloorLine) {
  const struct {
    int yAfterMove;
    float r;
    bool leaves;
    int dx, picture, snappedY;
  } cases[] = {
      {161, 0.0f, true, -3, 2, 145},  {129, 0.07f, true, 3, 3, 145},
      {162, 0.0f, false, 0, 3, 162},  {128, 0.0f, false, 0, 3, 128},
      {145, 0.14f, false, 0, 3, 145}, {269, 0.99999994f, false, 0, 3, 269},
  };
  for (const auto& c : cases) {
    cab0(105, c.yAfterMove - 3, 0, 3, 1);
    // Picture 3 is set first so that the cases where the cab stays can show the picture unchanged.
    platform.setSpritePicture(SpriteArray::teki, 0, 3);
    platform.queue({c.r});
    tick();
    EXPECT_EQ(s().tekiMode[0], c.leaves ? 0 : 1) << "y " << c.yAfterMove;
    EXPECT_EQ(s().tekiDX[0], c.dx) << "y " << c.yAfterMove;
    EXPECT_EQ(s().tekiY[0], c.snappedY) << "y " << c.yAfterMove;
    EXPECT_EQ(sprite(SpriteArray::teki, 0).picture, c.picture) << "y " << c.yAfterMove;
  }
}

TEST_F(EnemyCabs, HitOnlyALevelTaxiLessThan16PixelsAway) {
  const struct {
    int cabX, cabY;
    bool hit;
  } cases[] = {{75, 75, true}, {76, 75, false}, {60, 75, true}, {75, 78, false}};
  for (const auto& c : cases) {
    // A hit ends the game, so each case gets its own platform and game.
    CalmPlatform fresh;
    Game g(fresh);
    g.Form_Load();
    std::uint16_t k = 32;
    g.Form_KeyDown(k, 0);
    g.state().jikiX = 60;
    g.state().jikiDX = 0;
    g.state().tekiX = {c.cabX, 250};
    g.state().tekiY = {c.cabY, 215};
    g.state().tekiDX = {0, 3};
    g.state().tekiDY = {0, 0};
    g.state().tekiMode = {1, 0};
    fresh.queue({0.5f});
    g.Timer1_Timer();
    EXPECT_EQ(fresh.messageBoxes.size(), c.hit ? 1u : 0u) << c.cabX << "," << c.cabY;
  }
}

TEST_F(EnemyCabs, AHitEndsTheGameBeforeCab1Moves) {
  s().score = 5;
  s().carry = 2;
  s().tekiSpeed = 6;
  cab0(65, 75, -3, 0, 0);
  const SpriteView cab1Before = sprite(SpriteArray::teki, 1);
  tick();
  EXPECT_EQ(platform.messageBoxes,
            (std::vector<std::pair<std::string, std::string>>{{"GAME OVER", "SCORE 5"}}));
  EXPECT_EQ(platform.timer1, 0);
  EXPECT_TRUE(platform.titleVisible());
  EXPECT_EQ(platform.titleDrawings, 2);
  EXPECT_EQ(sprite(SpriteArray::teki, 1).x, cab1Before.x);
  // Only cab 0's two draws were made, so cab 1 never moved after cab 0's move from 65 reached the
  // taxi.
  EXPECT_EQ(platform.draws, 2);
  // Back to the start: next game from score 0 at speed 3, the taxi empty.
  EXPECT_EQ(s().started, 0);
  EXPECT_EQ(s().score, 0);
  EXPECT_EQ(s().tekiSpeed, 3);
  EXPECT_EQ(s().carry, 0);
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, 2);
}

TEST_F(EnemyCabs, KeepTheirCruisingSpeedUntilTheyLeaveAShaft) {
  s().tekiSpeed = 5;
  cab0(250, 215, 3, 0, 0);
  tick();
  // Cruising uses the cab's own dx of 3, not tekiSpeed 5; only leaving the shaft takes up the new
  // speed.
  EXPECT_EQ(s().tekiX[0], 253);
  cab0(105, 218, 0, -5, 1);
  platform.queue({0.07f});
  tick();
  EXPECT_EQ(s().tekiDX[0], 5);
}

}  // namespace
}  // namespace novaferry

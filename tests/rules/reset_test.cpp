/*
 * Checks the state that Form_Load leaves: every GameState field at its starting value, the sprite
 * pictures set and all passengers shown, no timer running, and the title screen drawn once. The
 * fixture's constructor calls Form_Load, so the test only reads the result.
 */
#include "tests/rules/game_fixture.h"

namespace novaferry {
namespace {

TEST_F(GameTest, ResetPutsEveryValueToItsStart) {
  const GameState& g = s();
  EXPECT_EQ(g.jikiX, 200);
  EXPECT_EQ(g.jikiY, 75);
  EXPECT_EQ(g.jikiDX, -5);
  EXPECT_EQ(g.jikiDY, 0);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.tekiSpeed, 3);
  EXPECT_EQ(g.started, 0);
  EXPECT_EQ(g.carry, 0);
  EXPECT_EQ(g.tekiX, (std::array{160, 160}));
  EXPECT_EQ(g.tekiY, (std::array{285, 215}));
  EXPECT_EQ(g.tekiDX, (std::array{3, 3}));
  EXPECT_EQ(g.tekiDY, (std::array{0, 0}));
  EXPECT_EQ(g.tekiMode, (std::array{0, 0}));
  EXPECT_EQ(g.hitoX, (std::array{48, 48, 48, 48}));
  EXPECT_EQ(g.hitoY, (std::array{91, 161, 231, 301}));
  EXPECT_EQ(g.hitoWaiting, (std::array{1, 1, 1, 1}));
  EXPECT_EQ(g.floorFilled, (std::array{0, 0, 0, 0}));

  EXPECT_EQ(sprite(SpriteArray::jiki, 0).picture, 2);
  EXPECT_EQ(sprite(SpriteArray::teki, 0).picture, 3);
  EXPECT_EQ(sprite(SpriteArray::teki, 1).picture, 3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sprite(SpriteArray::hito, i).picture, 4);
    EXPECT_TRUE(sprite(SpriteArray::hito, i).visible);
  }
  // The reset moves no sprite and starts no timer; the title screen is drawn.
  EXPECT_EQ(sprite(SpriteArray::jiki, 0).y, 500);
  EXPECT_EQ(platform.timer1, 0);
  EXPECT_EQ(platform.timer2, 0);
  EXPECT_TRUE(platform.titleVisible());
  EXPECT_EQ(platform.titleDrawings, 1);
}

}  // namespace
}  // namespace novaferry

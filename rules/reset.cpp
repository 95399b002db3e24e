#include "rules/game.h"

namespace novaferry {

void Game::Form_Load() {
  resetGame();
  platform_.drawTitleScreen();
}

// Puts the game into its start values. It moves no sprite: the title box
// covers the playfield until the first tick places them.
void Game::resetGame() {
  platform_.randomize();
  platform_.setSpritePicture(SpriteArray::jiki, 0, 2);
  platform_.setSpritePicture(SpriteArray::teki, 0, 3);
  platform_.setSpritePicture(SpriteArray::teki, 1, 3);

  s_.jikiX = 200;
  s_.jikiY = 75;
  s_.jikiDX = -5;
  s_.jikiDY = 0;
  s_.score = 0;

  s_.tekiX[0] = 160;
  s_.tekiY[0] = 285;
  s_.tekiDX[0] = 3;
  s_.tekiDY[0] = 0;
  s_.tekiMode[0] = 0;

  s_.tekiX[1] = 160;
  s_.tekiY[1] = 215;
  s_.tekiDX[1] = 3;
  s_.tekiDY[1] = 0;
  s_.tekiMode[1] = 0;

  s_.tekiSpeed = 3;
  s_.started = 0;
  s_.carry = 0;

  for (int i = 0; i < 4; ++i) {
    platform_.setSpriteVisible(SpriteArray::hito, i, true);
    platform_.setSpritePicture(SpriteArray::hito, i, 4);
    s_.hitoX[i] = 48;
    s_.hitoY[i] = 70 * i + 91;
    s_.hitoWaiting[i] = 1;
    s_.floorFilled[i] = 0;
  }
}

}  // namespace novaferry

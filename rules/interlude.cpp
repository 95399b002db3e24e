#include "rules/game.h"

namespace novaferry {

// The delivered passengers walk off to the right; the first one past x 460
// starts the next level, faster.
void Game::Timer2_Timer() {
  for (int i = 0; i < 4; ++i) {
    s_.hitoX[i] += 1;
    platform_.setSpritePicture(SpriteArray::hito, i, 4 + s_.hitoX[i] % 2);
    platform_.moveSprite(SpriteArray::hito, i, s_.hitoX[i], s_.hitoY[i]);
    if (s_.hitoX[i] > 460) {
      for (int k = 0; k < 4; ++k) {
        s_.hitoX[k] = 48;
        s_.hitoY[k] = 70 * k + 91;
        s_.hitoWaiting[k] = 1;
        s_.floorFilled[k] = 0;
      }
      s_.tekiSpeed += 1;
      platform_.setTimerInterval(TimerId::Timer1, 1);
      platform_.setTimerInterval(TimerId::Timer2, 0);
      return;
    }
  }
}

}  // namespace novaferry

#include "rules/game.h"
#include "rules/geometry.h"
#include "rules/score_text.h"

namespace novaferry {

void Game::Timer1_Timer() {
  if (!taxiStep()) {
    return;
  }
  for (int j = 0; j < 2; ++j) {
    if (!cabStep(j)) {
      return;
    }
  }
}

void Game::printScore() {
  platform_.setPen(0, 0);
  platform_.print(ScoreText(s_.score).view());
}

bool Game::taxiStep() {
  printScore();
  for (int i = 0; i < 4; ++i) {
    platform_.moveSprite(SpriteArray::hito, i, s_.hitoX[i], s_.hitoY[i]);
  }

  s_.jikiX += s_.jikiDX;
  s_.jikiY += s_.jikiDY;

  // Flying into the left wall collects the floor's passenger.
  if (s_.jikiX < 60) {
    s_.jikiX = 60;
    const int f = floorIndex(s_.jikiY);
    if (s_.hitoWaiting[f] == 1 && s_.carry == 0) {
      s_.rider = f;
      s_.carry = 2;
      s_.hitoWaiting[f] = 0;
      platform_.setSpritePicture(SpriteArray::jiki, 0, 4);
      platform_.setSpriteVisible(SpriteArray::hito, s_.rider, false);
    }
  }

  // Flying into the right wall sets the passenger down on a floor not yet filled.
  if (s_.jikiX > 404) {
    s_.jikiX = 404;
    const int f = floorIndex(s_.jikiY);
    if (s_.floorFilled[f] == 0 && s_.carry == 2) {
      s_.carry = 0;
      s_.floorFilled[f] = 1;
      platform_.setSpritePicture(SpriteArray::jiki, 0, 1);
      s_.hitoX[s_.rider] = 440;
      s_.hitoY[s_.rider] = s_.jikiY + 16;
      platform_.setSpriteVisible(SpriteArray::hito, s_.rider, true);
      platform_.moveSprite(SpriteArray::hito, s_.rider, s_.hitoX[s_.rider], s_.hitoY[s_.rider]);
      s_.score += 1;
      // Every fourth delivery clears the level; the taxi is not redrawn
      // and the cabs stand still until the next level starts.
      if (s_.score % 4 == 0) {
        platform_.setTimerInterval(TimerId::Timer1, 0);
        platform_.setTimerInterval(TimerId::Timer2, 1);
        return false;
      }
    }
  }

  if (s_.jikiY < 75) {
    s_.jikiY = 75;
  }
  if (s_.jikiY > 285) {
    s_.jikiY = 285;
  }
  platform_.moveSprite(SpriteArray::jiki, 0, s_.jikiX, s_.jikiY);
  return true;
}

}  // namespace novaferry

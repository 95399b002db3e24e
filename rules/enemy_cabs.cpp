#include <cmath>

#include "rules/game.h"
#include "rules/geometry.h"
#include "rules/score_text.h"

namespace novaferry {

namespace {

// A chance roll: floor(15 r) for a fresh r in [0, 1), so 0 to 14.
int roll15(float r) {
  return static_cast<int>(std::floor(15.0 * static_cast<double>(r)));
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

bool Game::cabStep(int j) {
  if (s_.tekiMode[j] == 0) {
    cruise(j);
  }
  // A cab that entered a shaft this tick moves at once.
  if (s_.tekiMode[j] == 1) {
    ride(j);
  }
  platform_.moveSprite(SpriteArray::teki, j, s_.tekiX[j], s_.tekiY[j]);

  // Only a cab level with the taxi can hit it, however much the pictures overlap.
  if (s_.tekiY[j] == s_.jikiY && std::abs(s_.jikiX - s_.tekiX[j]) < 16) {
    gameOver();
    return false;
  }
  return true;
}

void Game::cruise(int j) {
  s_.tekiX[j] += s_.tekiDX[j];
  if (s_.tekiX[j] < 60) {
    s_.tekiX[j] = 60;
    s_.tekiDX[j] = std::abs(s_.tekiDX[j]);
    platform_.setSpritePicture(SpriteArray::teki, j, 3);
  }
  if (s_.tekiX[j] > 404) {
    s_.tekiX[j] = 404;
    s_.tekiDX[j] = -std::abs(s_.tekiDX[j]);
    platform_.setSpritePicture(SpriteArray::teki, j, 2);
  }
  tryShaftEntry(j, 105);
  tryShaftEntry(j, 365);
}

// Both shafts draw their chance on every cruising tick, near or not.
void Game::tryShaftEntry(int j, int shaftX) {
  const float r = platform_.rnd();
  if (atShaft(s_.tekiX[j], shaftX) && roll15(r) == 0) {
    s_.tekiX[j] = shaftX;
    s_.tekiDX[j] = 0;
    s_.tekiDY[j] = sign(s_.jikiY - s_.tekiY[j]) * s_.tekiSpeed;
    s_.tekiMode[j] = 1;
  }
}

void Game::ride(int j) {
  s_.tekiY[j] += s_.tekiDY[j];
  if (s_.tekiY[j] < 75) {
    s_.tekiY[j] = 75;
    s_.tekiDY[j] = s_.tekiSpeed;
  }
  if (s_.tekiY[j] > 285) {
    s_.tekiY[j] = 285;
    s_.tekiDY[j] = -s_.tekiSpeed;
  }
  s_.tekiRoll[j] = roll15(platform_.rnd()) + 2;
  // A roll of 2 leaves the shaft heading left, 3 heading right; the roll is
  // also the picture slot that faces that way.
  if (nearFloorLine(s_.tekiY[j]) && s_.tekiRoll[j] < 4) {
    platform_.setSpritePicture(SpriteArray::teki, j, s_.tekiRoll[j]);
    s_.tekiDX[j] = s_.tekiRoll[j] == 2 ? -s_.tekiSpeed : s_.tekiSpeed;
    s_.tekiDY[j] = 0;
    s_.tekiY[j] = snapToFloorLine(s_.tekiY[j]);
    s_.tekiMode[j] = 0;
  }
}

void Game::gameOver() {
  platform_.messageBox(ScoreText(s_.score).view(), "GAME OVER");
  platform_.setTimerInterval(TimerId::Timer1, 0);
  platform_.setTitleVisible(true);
  Form_Load();
}

}  // namespace novaferry

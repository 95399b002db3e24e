#include "rules/game.h"
#include "rules/geometry.h"

namespace novaferry {

void Game::Form_KeyDown(std::uint16_t& KeyCode, std::uint16_t /*Shift*/) {
  // The key that starts a game is spent on starting it and never steers.
  if (s_.started == 0) {
    s_.started = 1;
    KeyCode = 0;
    platform_.setTitleVisible(false);
    platform_.setTimerInterval(TimerId::Timer1, 1);
  }
  if (KeyCode == 38) {
    steerIntoShaft(-5);
  }
  if (KeyCode == 40) {
    steerIntoShaft(5);
  }
  if (KeyCode == 37 && nearFloorLine(s_.jikiY)) {
    steerAlongFloor(-5, s_.carry + 2);
  }
  if (KeyCode == 39 && nearFloorLine(s_.jikiY)) {
    steerAlongFloor(5, s_.carry + 1);
  }
}

// Up and Down work only at a shaft, at any height, and pull the taxi onto it.
void Game::steerIntoShaft(int dy) {
  for (const int shaftX : {105, 365}) {
    if (atShaft(s_.jikiX, shaftX)) {
      s_.jikiX = shaftX;
      s_.jikiDX = 0;
      s_.jikiDY = dy;
    }
  }
}

// Left and Right work only near a floor line, and pull the taxi onto it.
void Game::steerAlongFloor(int dx, int pictureSlot) {
  platform_.setSpritePicture(SpriteArray::jiki, 0, pictureSlot);
  s_.jikiDX = dx;
  s_.jikiDY = 0;
  s_.jikiY = snapToFloorLine(s_.jikiY);
}

}  // namespace novaferry

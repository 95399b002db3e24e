#include "core/session.h"

namespace novaferry {
namespace {

bool closesTheBox(std::uint16_t keyCode) {
  constexpr std::uint16_t enter = 13;
  constexpr std::uint16_t escape = 27;
  constexpr std::uint16_t space = 32;
  return keyCode == enter || keyCode == escape || keyCode == space;
}

bool on(const Rect& area, int x, int y) {
  return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
}

}  // namespace

void Session::keyDown(std::uint16_t keyCode, std::uint16_t shift) {
  if (!form_.boxOpen()) {
    game_.Form_KeyDown(keyCode, shift);
  } else if (closesTheBox(keyCode)) {
    form_.closeBox();
  }
}

void Session::pointerDown(int x, int y) {
  pressedOnButton_ = form_.boxOpen() && on(form_.box().button(), x, y);
}

void Session::pointerUp(int x, int y) {
  if (pressedOnButton_ && form_.boxOpen() && on(form_.box().button(), x, y)) {
    form_.closeBox();
  }
  pressedOnButton_ = false;
}

void Session::runDue(TickTime now) {
  if (!form_.boxOpen()) {
    form_.timers().runDue(game_, now);
  }
}

}  // namespace novaferry

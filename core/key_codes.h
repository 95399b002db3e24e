#pragma once

#include <cstdint>
#include <string_view>

namespace novaferry {

// The desktop key code of a key named as a browser names it (the `code` of a
// keyboard event: "ArrowLeft", "KeyA", "Digit1", "Numpad1", "F5", "Enter"...):
// 37 to 40 for the arrows, 65 to 90 for the letters, 48 to 57 for the digits,
// 16 to 18 for Shift, Ctrl and Alt, and so on. A key without such a code gets 0:
// it still starts a game from the title screen.
std::uint16_t desktopKeyCode(std::string_view key);

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The desktop modifier state: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t desktopShiftState(Modifiers modifiers);

// F11, and Enter with Alt, toggle fullscreen: they are the window's keys, and
// the game never sees them, not even on the title screen.
bool isWindowKey(std::uint16_t keyCode, std::uint16_t shiftState);

}  // namespace novaferry

#pragma once

#include <windows.h>

#include <cstdint>

#include "core/held_alt.h"

namespace novaferry {

// A WM_KEYDOWN or WM_SYSKEYDOWN: its virtual-key code is the rules' key code.
struct KeyPress {
  std::uint16_t keyCode = 0;
  std::uint16_t shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt, as the keyboard is now
  bool repeat = false;      // the key was down already
};

KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags);

AltRole altRoleOf(const KeyPress& key);

}  // namespace novaferry

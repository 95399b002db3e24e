#pragma once

#include <windows.h>

#include <cstdint>

#include "core/input.h"

namespace novaferry {

// A key message in the game's terms: its virtual-key code is the rules' key
// code, the modifiers as the keyboard is now.
Key keyOf(WPARAM virtualKey, LPARAM flags);

}  // namespace novaferry

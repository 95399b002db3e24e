#pragma once

#include <SDL.h>

#include <cstdint>

#include "core/input.h"

namespace novaferry {

// The desktop key code the rules see for an SDL key.
std::uint16_t keyCodeOf(SDL_Keycode key);

// The desktop modifier state the rules see for SDL's modifiers.
std::uint16_t shiftStateOf(Uint16 modifiers);

// An SDL key event in the game's terms, read once.
Key keyOf(const SDL_KeyboardEvent& key);

}  // namespace novaferry

#pragma once

#include <SDL.h>

#include <cstdint>

namespace novaferry {

// A colour as the game stores it: 0x00BBGGRR.
using Colour = std::uint32_t;

inline constexpr Colour black = 0;
inline constexpr Colour white = 16777215;

constexpr SDL_Color toSdlColor(Colour colour) {
  return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                   static_cast<Uint8>((colour >> 16) & 0xFF), 0xFF};
}

}  // namespace novaferry

#pragma once

#include <cstdint>

namespace novaferry {

// A colour as the game stores it: 0x00BBGGRR.
using Colour = std::uint32_t;

// Colours are written the usual way, 0xRRGGBB, in code and tests alike; this
// turns one into the stored form.
constexpr Colour rgb(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour white = rgb(0xFFFFFF);

constexpr std::uint8_t redOf(Colour c) {
  return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t greenOf(Colour c) {
  return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t blueOf(Colour c) {
  return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

}  // namespace novaferry

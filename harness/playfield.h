#pragma once

#include <optional>

#include "harness/frame.h"

namespace novaferry::e2e {

inline constexpr const char* gameCaption = "NOVAFERRY ver1.00";
inline constexpr int clientWidth = 500;
inline constexpr int clientHeight = 350;

namespace colour {
inline constexpr Rgb black = 0x000000;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb titleFace = 0xFF8000;    // the game's 33023
inline constexpr Rgb titleShadow = 0xC04000;  // the game's 16576
inline constexpr Rgb ground = 0x848400;
// Only the taxi wears these three.
inline constexpr Rgb taxiBody = 0x8484FF;
inline constexpr Rgb taxiTrim = 0xFF84FF;
inline constexpr Rgb taxiLamp = 0xFF4242;
}  // namespace colour

// Where the taxi stands on screen, read from its colours.
struct TaxiSighting {
  int x = 0;  // top-left corner of its 32 x 32 picture
  int y = 0;
  bool facingRight = false;
  bool carrying = false;  // a passenger shows in its canopy
};

std::optional<TaxiSighting> findTaxi(const Frame& frame);

// The playfield as the game draws it, read from a window of any size: the
// window must show it at the largest whole factor that fits, centred, every
// pixel a solid square of that factor, black all around. None when it does
// not, or when more than `stray` pixels (another program's pointer drawn
// over it) are out of place.
std::optional<Frame> playfieldIn(const Frame& window, int stray = 0);

// The game's floor lines, the taxi's top y on floors 0 to 3.
constexpr int floorLine(int floor) {
  return 75 + 70 * floor;
}

}  // namespace novaferry::e2e

#pragma once

namespace novaferry {

// Top y of a taxi or cab travelling floor f (0 at the top).
constexpr int floorLine(int f) {
  return 75 + 70 * f;
}

// Whole-number floor of a / b for b > 0 (C++ division truncates toward zero).
constexpr int floorDiv(int a, int b) {
  return a / b - (a % b < 0 ? 1 : 0);
}

// Floor below or at a top y: 0 for 6..75, 1 for 76..145, 2 for 146..215, 3 for 216..285.
constexpr int floorIndex(int y) {
  return floorDiv(y - 6, 70);
}

// Within 16 pixels of a floor line, for every y a vehicle can reach. The
// truncating remainder keeps its sign, so far above the top floor it is false.
constexpr bool nearFloorLine(int y) {
  const int r = (y + 11) % 70;
  return (r < 0 ? -r : r) < 33;
}

// The floor line within 16 pixels of y, where nearFloorLine(y) holds.
constexpr int snapToFloorLine(int y) {
  return 5 + 70 * floorDiv(y + 16, 70);
}

// A vehicle is at a shaft when its x is less than 17 pixels from the shaft's.
constexpr bool atShaft(int x, int shaftX) {
  return (x > shaftX ? x - shaftX : shaftX - x) < 17;
}

}  // namespace novaferry

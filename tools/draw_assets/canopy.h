#pragma once

#include <algorithm>
#include <array>

namespace novaferry::draw {

// The taxi and the cab share one canopy: a quarter-ellipse whose top (row 5) runs from
// x 13 to x 18 and whose front edge curves out to the front column x 30 by row 14.
inline constexpr int canopyTop = 5;

// The canopy's frontmost column on row y (at or below the top) of a vehicle facing right;
// a vehicle facing left uses the mirror column 31 - x.
constexpr int canopyFront(int y) {
  constexpr std::array<int, 9> curve = {18, 21, 23, 24, 25, 26, 27, 28, 29};
  const int step = y - canopyTop;
  return step < static_cast<int>(curve.size()) ? curve[step] : 30;
}

}  // namespace novaferry::draw

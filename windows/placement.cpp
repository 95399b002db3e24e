/*
 * Fits the playfield into a client area at a whole factor, picks the starting factor from a
 * monitor's scale, and maps client points back to playfield pixels.
 */
#include "windows/placement.h"

#include <algorithm>

#include "core/form1_design.h"

namespace novaferry {

Placement placementIn(int width, int height) {
  // A client area 2.5 playfields wide and 3 tall gives factor 2; one smaller than the playfield
  // still gives 1.
  const int factor = std::max(1, std::min(width / clientWidth, height / clientHeight));
  return Placement{factor, (width - clientWidth * factor) / 2,
                   (height - clientHeight * factor) / 2};
}

int factorForDpi(int dpi) {
  // A dpi of 1.5 times dotsPerInch rounds up to factor 2.
  return std::max(1, (dpi + dotsPerInch / 2) / dotsPerInch);
}

bool playfieldAt(const Placement& at, int x, int y, int& px, int& py) {
  if (x < at.x || y < at.y) {
    return false;
  }
  px = (x - at.x) / at.factor;
  py = (y - at.y) / at.factor;
  return px < clientWidth && py < clientHeight;
}

}  // namespace novaferry

/*
 * Fits the playfield, clientWidth by clientHeight pixels, into a window and maps between the two.
 * wholePlacement centres it at the largest whole factor. pagePlacement either does the same or
 * scales it to fill the room, with factor 0 marking such a fractional placement. playfieldAt and
 * inWindow divide or multiply by `factor`, so they are for whole-factor placements only. bars
 * gives the four strips left around the shown rectangle.
 */
#include "core/placement.h"

#include <algorithm>
#include <cmath>

#include "core/form1_design.h"

namespace novaferry {

int fittingFactor(int width, int height) {
  // Integer division floors each axis, and the smaller quotient binds. For a window 2.7 playfields
  // wide and 3.2 high this gives 2, and a window smaller than the playfield still gets 1.
  return std::max(1, std::min(width / clientWidth, height / clientHeight));
}

Placement wholePlacement(int width, int height) {
  const int factor = fittingFactor(width, height);
  const int across = clientWidth * factor;
  const int down = clientHeight * factor;
  // Integer halving puts an odd leftover pixel on the right or bottom. With factor 1 in a
  // too-small window the offsets go negative, so the playfield overhangs evenly.
  return Placement{Rect{(width - across) / 2, (height - down) / 2, across, down}, factor, 1, false};
}

Placement pagePlacement(int width, int height, bool touch) {
  const double fits = std::min(static_cast<double>(width) / clientWidth,
                               static_cast<double>(height) / clientHeight);
  const int whole = static_cast<int>(std::floor(fits));
  // Fills when even 1x does not fit, or on touch when the whole factor falls short of wholeShare
  // of the fractional one. At fits 2.4, whole 2 is not below 1.92, so 2x is kept. At fits 1.9,
  // whole 1 is below 1.52, so it fills.
  const bool fill = fits < 1 || (touch && whole < wholeShare * fits);
  if (!fill) {
    return wholePlacement(width, height);
  }
  // Rounding can overshoot by a pixel, and the min keeps the size within the window.
  const int across = std::min(width, static_cast<int>(std::lround(clientWidth * fits)));
  const int down = std::min(height, static_cast<int>(std::lround(clientHeight * fits)));
  Placement at{Rect{(width - across) / 2, (height - down) / 2, across, down}, 0, 1, fits < 1};
  // An exact multiple of the width, or a shrunk placement, keeps up at 1.
  if (across % clientWidth != 0 && !at.shrunk) {
    // Only a game pixel's edges blend, one window pixel wide: its middle
    // keeps its colour while both samples of the smoothing land in its
    // block, which a factor above s / (s - 1) for the scale s ensures.
    const double scale = std::min(static_cast<double>(across) / clientWidth,
                                  static_cast<double>(down) / clientHeight);
    // At scale 1.5: ceil gives 2, 1.5/0.5 gives 3, floor plus 1 gives 4, so up is 4. At scale 2.5:
    // ceil gives 3, the ratio 1.67 gives 2, so up is 3.
    at.up = std::max(static_cast<int>(std::ceil(scale)),
                     static_cast<int>(std::floor(scale / (scale - 1))) + 1);
  }
  return at;
}

std::optional<std::array<int, 2>> playfieldAt(const Placement& at, int x, int y) {
  // Checked before dividing, because division truncates toward zero: a point one pixel left of the
  // playfield would otherwise map to column 0.
  if (x < at.shown.x || y < at.shown.y) {
    return std::nullopt;
  }
  const int px = (x - at.shown.x) / at.factor;
  const int py = (y - at.shown.y) / at.factor;
  // Points past the right or bottom edge are on the bars.
  if (px >= clientWidth || py >= clientHeight) {
    return std::nullopt;
  }
  return std::array<int, 2>{px, py};
}

Rect inWindow(const Placement& at, const Rect& area) {
  return Rect{at.shown.x + area.x * at.factor, at.shown.y + area.y * at.factor, area.w * at.factor,
              area.h * at.factor};
}

std::array<Rect, 4> bars(const Placement& at, int width, int height) {
  const Rect& shown = at.shown;
  const int bottom = shown.y + shown.h;
  const int right = shown.x + shown.w;
  // The top and bottom bars span the full width, while the side bars span only the shown height,
  // so no corner is covered twice. A negative offset gives a negative size, which Rect::empty
  // counts as empty.
  return {Rect{0, 0, width, shown.y}, Rect{0, bottom, width, height - bottom},
          Rect{0, shown.y, shown.x, shown.h}, Rect{right, shown.y, width - right, shown.h}};
}

}  // namespace novaferry

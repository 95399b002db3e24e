#pragma once

#include <array>
#include <optional>

#include "core/rect.h"

namespace novaferry {

// Where the playfield stands in a window, in the window's pixels.
struct Placement {
  // The playfield's rectangle: enlarged, and centred between black bars.
  Rect shown;
  // Each playfield pixel is a square of factor x factor window pixels; 0
  // when the playfield is shown between whole factors.
  int factor = 1;
  // Between whole factors above 1: the whole factor the playfield is first
  // enlarged by, to be smoothed down to its size; 1 otherwise.
  int up = 1;
  // Smaller than the playfield, shown smoothed.
  bool shrunk = false;
};

// The largest whole factor at which the playfield fits a window of that
// size, at least 1.
int fittingFactor(int width, int height);

// The playfield at the largest whole factor that fits, centred; at 1 in a
// window smaller than that, from the corner the centring puts it at.
Placement wholePlacement(int width, int height);

// The page's placement in the room it leaves the playfield: by a whole factor
// as the others, but on a touch screen, whose size the player cannot change,
// only while that fills at least `wholeShare` of the room's binding side;
// otherwise the playfield fills that side. Where not even 1x fits, it is
// shrunk to fit.
inline constexpr double wholeShare = 0.8;
Placement pagePlacement(int width, int height, bool touch);

// The playfield pixel under the window's point (x, y); none on the bars.
// For a placement at a whole factor.
std::optional<std::array<int, 2>> playfieldAt(const Placement& at, int x, int y);

// A rectangle of the playfield in the window's pixels, at a whole factor.
Rect inWindow(const Placement& at, const Rect& area);

// The bars around the playfield in a window of that size: above, below, left
// and right of it, each empty where there is none.
std::array<Rect, 4> bars(const Placement& at, int width, int height);

}  // namespace novaferry

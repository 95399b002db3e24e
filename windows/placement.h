#pragma once

namespace novaferry {

// Where the playfield stands in a client area: enlarged by a whole factor,
// its top-left corner at (x, y), centred between black bars.
struct Placement {
  int factor = 1;
  int x = 0;
  int y = 0;
};

// The largest whole factor at which the playfield fits a client area of that
// size (at least 1), centred in it.
Placement placementIn(int width, int height);

// The factor the window opens at on a monitor of `dpi` dots per inch: the
// monitor's scale rounded to a whole number, halves up, at least 1.
int factorForDpi(int dpi);

// The playfield pixel under the client point (x, y); false on the bars.
bool playfieldAt(const Placement& at, int x, int y, int& px, int& py);

}  // namespace novaferry

#pragma once

#include <vector>

#include "canvas.h"

namespace novaferry::draw {

// One row of pixels, x0..x1 inclusive.
struct Span {
  int y;
  int x0;
  int x1;
};

// The pixels of one element of a vehicle, row by row.
using Area = std::vector<Span>;

Area rect(int x0, int y0, int x1, int y1);
Area operator+(Area a, const Area& b);

// An element painted in one colour over its area.
struct Element {
  Rgb colour;
  Area area;
};

// Draws a vehicle: every element is outlined by 1-px black lines. The union of the
// elements grown by one pixel in all eight directions is inked black, the rest of the
// picture is `background`, then the elements are painted in the order given, so that
// the black left between them forms the outlines, frames and dividers.
Canvas drawOutlined(int size, Rgb background, const std::vector<Element>& elements);

// `area`, drawn on a square of `from` pixels a side, moved to one of `to`:
// every pixel becomes the block of pixels it covers there.
Area scaled(const Area& area, int from, int to);

}  // namespace novaferry::draw

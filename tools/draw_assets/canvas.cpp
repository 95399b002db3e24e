/*
 * Stores a picture as one row-major vector of colours and sends every read and write through a
 * bounds check. The drawing helpers fill, frame and mirrored therefore throw std::out_of_range at
 * the first pixel that falls outside the picture.
 */
#include "canvas.h"

#include <stdexcept>
#include <string>

namespace novaferry::draw {

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

std::size_t Canvas::index(int x, int y) const {
  if (!contains(x, y)) {
    // A drawing that strays outside its picture is a mistake in the drawing itself.
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is outside the " + std::to_string(width_) + " x " +
                            std::to_string(height_) + " picture");
  }
  // On a 500-wide canvas, (3, 2) is entry 2 * 500 + 3 = 1003.
  return static_cast<std::size_t>(y * width_ + x);
}

void Canvas::fill(int x0, int y0, int x1, int y1, Rgb colour) {
  // A reversed range (x1 < x0 or y1 < y0) draws nothing and does not throw.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      set(x, y, colour);
    }
  }
}

void Canvas::frame(int x0, int y0, int x1, int y1, Rgb colour) {
  row(y0, x0, x1, colour);
  row(y1, x0, x1, colour);
  column(x0, y0, y1, colour);
  column(x1, y0, y1, colour);
}

Canvas Canvas::mirrored() const {
  Canvas out(width_, height_, Rgb{});
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // On a 32-wide canvas, column 0 goes to column 31 and column 31 to column 0.
      out.set(width_ - 1 - x, y, at(x, y));
    }
  }
  return out;
}

}  // namespace novaferry::draw

#include "core/canvas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace novaferry {
namespace {

// A channel of `text` over `under`, `alpha` of 255 parts, each share rounded
// down on its own: the way the desktop has always blended its text, kept so
// that every pixel stays as it was.
constexpr Pixel blendChannel(Pixel text, Pixel under, Pixel alpha) {
  return ((text * alpha) >> 8) + ((under * (255 - alpha)) >> 8);
}

constexpr Pixel blendPixel(Pixel text, Pixel under, Pixel alpha) {
  if (alpha == 0) {
    return under;
  }
  if (alpha == 255) {
    return text;
  }
  return opaque | blendChannel(text >> 16 & 0xFF, under >> 16 & 0xFF, alpha) << 16 |
         blendChannel(text >> 8 & 0xFF, under >> 8 & 0xFF, alpha) << 8 |
         blendChannel(text & 0xFF, under & 0xFF, alpha);
}

// A channel from `back` towards `fore` in 255 steps.
constexpr Pixel shadeChannel(Pixel fore, Pixel back, Pixel step) {
  return static_cast<Pixel>(static_cast<int>(back) +
                            (static_cast<int>(fore) - static_cast<int>(back)) *
                                static_cast<int>(step) / 255);
}

constexpr Pixel shadePixel(Pixel fore, Pixel back, Pixel step) {
  return opaque | shadeChannel(fore >> 16 & 0xFF, back >> 16 & 0xFF, step) << 16 |
         shadeChannel(fore >> 8 & 0xFF, back >> 8 & 0xFF, step) << 8 |
         shadeChannel(fore & 0xFF, back & 0xFF, step);
}

// Calls `each(canvasRow, lineRow, x, count)` for the rows of the line's box at
// (x, y) that fall on the canvas.
template <typename Each>
void forEachLineRow(const Rect& canvas, const LineCoverage& line, int x, int y, const Each& each) {
  const Rect shown = intersection(canvas, Rect{x, y, line.width, line.height});
  for (int row = shown.y; row < shown.y + shown.h; ++row) {
    const std::uint8_t* covered =
        line.coverage.data() + static_cast<std::size_t>((row - y) * line.width + shown.x - x);
    each(row, covered, shown.x, shown.w);
  }
}

}  // namespace

Canvas::Canvas(int width, int height, Colour colour) : width_(width), height_(height) {
  makeRoom(colour);
}

void Canvas::reset(int width, int height, Colour colour) {
  width_ = width;
  height_ = height;
  makeRoom(colour);
}

void Canvas::makeRoom(Colour colour) {
  // Black is how new room comes: left as it is, it takes no memory yet.
  if (pixelOf(colour) == 0 && own_.capacity() < size()) {
    decltype(own_)().swap(own_);
    own_.resize(size());
  } else {
    own_.assign(size(), pixelOf(colour));
  }
}

void Canvas::fill(Colour colour) {
  // All black, the canvas gives its room back and takes fresh room, which
  // takes no memory where nothing is drawn on it.
  if (pixelOf(colour) == 0) {
    decltype(own_)().swap(own_);
  }
  makeRoom(colour);
}

void Canvas::fill(const Rect& part, Colour colour) {
  const Rect shown = intersection(area(), part);
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    std::fill_n(row(y) + shown.x, shown.w, pixelOf(colour));
  }
}

void Canvas::resize(int width, int height, Colour colour) {
  Canvas grown(width, height, colour);
  grown.draw(view(), area(), 0, 0);
  *this = std::move(grown);
}

void Canvas::draw(const PixelPicture& picture, const Rect& part, int x, int y) {
  const Rect from = intersection(part, Rect{0, 0, picture.width, picture.height});
  const Rect to =
      intersection(area(), Rect{x + from.x - part.x, y + from.y - part.y, from.w, from.h});
  const int dx = from.x - (x + from.x - part.x);
  const int dy = from.y - (y + from.y - part.y);
  for (int row = to.y; row < to.y + to.h; ++row) {
    const auto from = static_cast<std::size_t>((row + dy) * picture.width + to.x + dx);
    Pixel* into = this->row(row) + to.x;
    if (picture.indices.empty()) {
      std::copy_n(picture.pixels.data() + from, to.w, into);
    } else {
      std::transform(picture.indices.data() + from, picture.indices.data() + from + to.w, into,
                     [&picture](std::uint8_t index) { return picture.palette[index]; });
    }
  }
}

void Canvas::blend(const LineCoverage& line, int x, int y, Colour colour) {
  const Pixel text = pixelOf(colour);
  forEachLineRow(area(), line, x, y, [&](int r, const std::uint8_t* covered, int left, int count) {
    Pixel* under = row(r) + left;
    for (int i = 0; i < count; ++i) {
      under[i] = blendPixel(text, under[i], covered[i]);
    }
  });
}

Rect Canvas::shade(const LineCoverage& line, int x, int y, Colour fore, Colour back) {
  const Pixel f = pixelOf(fore);
  const Pixel b = pixelOf(back);
  forEachLineRow(area(), line, x, y, [&](int r, const std::uint8_t* covered, int left, int count) {
    Pixel* under = row(r) + left;
    for (int i = 0; i < count; ++i) {
      under[i] = shadePixel(f, b, covered[i]);
    }
  });
  return Rect{x, y, line.width, line.height};
}

}  // namespace novaferry

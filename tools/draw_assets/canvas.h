#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace novaferry::draw {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr auto operator<=>(const Rgb&, const Rgb&) = default;
};

// From the usual 0xRRGGBB notation.
constexpr Rgb rgb(std::uint32_t hex) {
  return Rgb{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
             static_cast<std::uint8_t>(hex)};
}

// A picture being drawn: a grid of colours, (0, 0) at the top left, all ranges inclusive.
class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Rgb colour) { pixels_[index(x, y)] = colour; }

  void fill(int x0, int y0, int x1, int y1, Rgb colour);
  void row(int y, int x0, int x1, Rgb colour) { fill(x0, y, x1, y, colour); }
  void column(int x, int y0, int y1, Rgb colour) { fill(x, y0, x, y1, colour); }
  // A 1-px outline around the rectangle; the inside is left as it is.
  void frame(int x0, int y0, int x1, int y1, Rgb colour);

  // The exact left-right mirror image.
  Canvas mirrored() const;

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace novaferry::draw

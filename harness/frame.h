#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace novaferry::e2e {

// Colours as the screen shows them: 0xRRGGBB.
using Rgb = std::uint32_t;

// The pixels of a window as read back from the X server.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top-left corner

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Frame&) const = default;
};

// How many pixels of two frames of the same size differ.
int differingPixels(const Frame& a, const Frame& b);

// How many pixels of `colour` lie in the rectangle from (left, top) to
// (right, bottom), both inclusive.
int countColour(const Frame& frame, Rgb colour, int left, int top, int right, int bottom);

// Writes the frame as a PNG file; throws std::runtime_error when it cannot.
void savePng(const Frame& frame, const std::string& path);
// Reads a PNG file; throws std::runtime_error when it cannot.
Frame loadPng(const std::string& path);

}  // namespace novaferry::e2e

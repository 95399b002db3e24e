#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/canvas.h"
#include "core/pixels.h"

namespace novaferry {

// The pixels of one frame or picture, as 0xRRGGBB.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;

  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Pixels&) const = default;
};

inline Pixels pixelsOf(const PixelPicture& picture) {
  Pixels p{picture.width, picture.height, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      p.rgb.push_back(picture.at(x, y) & 0xFFFFFF);
    }
  }
  return p;
}

inline Pixels pixelsOf(const Canvas& canvas) {
  return pixelsOf(canvas.view());
}

// How many pixels tell two images apart; all of them when their sizes differ.
inline int differences(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) {
    return std::max(a.width * a.height, b.width * b.height);
  }
  int count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) {
    count += a.rgb[i] != b.rgb[i];
  }
  return count;
}

}  // namespace novaferry

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/colour.h"
#include "core/picture_table.h"

namespace novaferry {

// A pixel as every frame holds it: 0x00RRGGBB, which is how the desktop's
// windows and a Windows bitmap lay out 32-bit pixels in memory.
using Pixel = std::uint32_t;

constexpr Pixel pixelOf(Colour colour) {
  return (Pixel{redOf(colour)} << 16) | (Pixel{greenOf(colour)} << 8) | blueOf(colour);
}

// Pixels of a picture, rows packed, read-only: the pixels themselves, or,
// for a picture of few colours kept as it was stored, an index a pixel into
// its palette of 256.
struct PixelPicture {
  int width = 0;
  int height = 0;
  std::span<const Pixel> pixels;
  std::span<const std::uint8_t> indices;
  const Pixel* palette = nullptr;

  Pixel at(int x, int y) const {
    const auto i = static_cast<std::size_t>(y * width + x);
    return indices.empty() ? pixels[i] : palette[indices[i]];
  }
};

// Every picture of the table, by Picture; one not given is empty and draws nothing.
using PicturePixels = std::array<PixelPicture, pictureTable.size()>;

}  // namespace novaferry

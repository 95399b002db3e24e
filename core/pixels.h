#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/colour.h"
#include "core/picture_table.h"

namespace novaferry {

// A pixel as every frame holds it: in the order the binding shows without a
// conversion, fixed when the game is built, so that no drawing loop asks which.
// The page's canvas takes bytes R, G, B, A in memory (0xAABBGGRR, opaque);
// the desktop's windows and a Windows bitmap take 0x00RRGGBB.
using Pixel = std::uint32_t;

#ifdef __EMSCRIPTEN__
inline constexpr bool canvasByteOrder = true;
#else
inline constexpr bool canvasByteOrder = false;
#endif

// What every pixel holds besides its colour: full alpha, for the canvas.
inline constexpr Pixel opaque = canvasByteOrder ? 0xFF000000 : 0;
// Where red and blue sit in a pixel.
inline constexpr int redShift = canvasByteOrder ? 0 : 16;
inline constexpr int blueShift = canvasByteOrder ? 16 : 0;

constexpr Pixel pixelOf(Colour colour) {
  return opaque | (Pixel{redOf(colour)} << redShift) | (Pixel{greenOf(colour)} << 8) |
         (Pixel{blueOf(colour)} << blueShift);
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

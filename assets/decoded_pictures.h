#pragma once

#include <span>

#include "core/picture_table.h"

namespace novaferry {

// A picture as the build decoded it, so the game needs no image decoder: a GIF
// one byte a pixel into its palette, the icon four (B, G, R, A), rows packed.
struct DecodedPicture {
  int bytesPerPixel;
  std::span<const unsigned char> pixels;
  std::span<const unsigned char> palette;  // R, G, B of each colour, for a GIF
  int colourKey;                           // the transparent colour's index, or -1
};

DecodedPicture decodedPicture(Picture picture);

}  // namespace novaferry

/*
 * Writes the 32-pixel taxi as a Windows .ico holding one 16-colour image: a six-byte directory
 * with one entry, a bitmap header, the icon palette, a 4-bit colour bitmap and a 1-bit
 * transparency mask. iconColour maps each taxi colour to an icon colour, or to nothing for
 * transparent silver. Both bitmaps consult it, so a masked pixel is always one the colour bitmap
 * wrote as black. Multi-byte fields are little-endian.
 */
#include "icon.h"

#include <algorithm>
#include <stdexcept>

#include "palette.h"

namespace novaferry::draw {

namespace {

constexpr int side = 32;
constexpr int bitmapInfoSize = 40;
constexpr int colourTableSize = 16 * 4;
constexpr int rowBytes = side / 2;  // two 4-bit pixels a byte; 16 is already a multiple of 4
constexpr int maskRowBytes = 4;     // 32 one-bit pixels
constexpr int directorySize = 6 + 16;
// 40 + 64 + 32 * (16 + 4) = 744 bytes of image follow the 22-byte directory.
constexpr int imageSize = bitmapInfoSize + colourTableSize + side * (rowBytes + maskRowBytes);

void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, unsigned value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

std::uint8_t paletteIndex(Rgb c) {
  return static_cast<std::uint8_t>(std::find(iconPalette.begin(), iconPalette.end(), c) -
                                   iconPalette.begin());
}

}  // namespace

std::optional<Rgb> iconColour(Rgb taxiColour) {
  if (taxiColour == colour::silver) {
    return std::nullopt;
  }
  if (taxiColour == colour::black || taxiColour == colour::white) {
    return taxiColour;
  }
  if (taxiColour == colour::lavender) {
    return rgb(0xC0C0C0);
  }
  if (taxiColour == colour::red) {
    return rgb(0xFF0000);
  }
  if (taxiColour == colour::pink) {
    return rgb(0xFF00FF);
  }
  // Any colour other than these six stops the encoding instead of being given a guessed value.
  throw std::logic_error("the taxi uses a colour the icon cannot show");
}

std::vector<std::uint8_t> encodeIcon(const Canvas& taxi) {
  std::vector<std::uint8_t> out;
  // Icon directory with its one entry.
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, 1);
  // Width, height, a colour count of 16 and a reserved zero, one byte each.
  out.insert(out.end(), {side, side, 16, 0});
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, imageSize);
  // The image starts right after the directory, at byte offset 22.
  put32(out, directorySize);

  // Bitmap header: the height counts the colour rows and the mask rows.
  put32(out, bitmapInfoSize);
  put32(out, side);
  put32(out, 2 * side);
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);  // uncompressed
  put32(out, side * (rowBytes + maskRowBytes));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);  // all 16 colours used
  put32(out, 0);
  for (Rgb c : iconPalette) {
    // Palette entries are stored as blue, green, red and a reserved zero.
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }

  // Both bitmaps run bottom-up.
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; x += 2) {
      // Transparent pixels are written as black, and the mask below hides them.
      const auto left = iconColour(taxi.at(x, y)).value_or(colour::black);
      const auto right = iconColour(taxi.at(x + 1, y)).value_or(colour::black);
      // Two pixels share a byte with the left one in the high nibble: indices 3 and 10 make 0x3A.
      out.push_back(static_cast<std::uint8_t>(paletteIndex(left) << 4 | paletteIndex(right)));
    }
  }
  for (int y = side - 1; y >= 0; --y) {
    for (int byte = 0; byte < maskRowBytes; ++byte) {
      std::uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (!iconColour(taxi.at(byte * 8 + bit, y))) {
          // Bit 7 is the leftmost of each group of 8 pixels, and a set bit marks a transparent
          // pixel.
          bits |= static_cast<std::uint8_t>(0x80 >> bit);
        }
      }
      out.push_back(bits);
    }
  }
  return out;
}

}  // namespace novaferry::draw

#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "assets/embedded_pictures.h"
#include "assets/pictures.h"

namespace novaferry::test {

// A colour written the usual way, 0xRRGGBB.
using Rgb = std::uint32_t;

// The game palette.
inline constexpr Rgb black = 0x000000;
inline constexpr Rgb charcoal = 0x424242;
inline constexpr Rgb blue = 0x4242FF;
inline constexpr Rgb olive = 0x848400;
inline constexpr Rgb grey = 0x848484;
inline constexpr Rgb lavender = 0x8484FF;
inline constexpr Rgb aqua = 0x84FFFF;
inline constexpr Rgb silver = 0xC6C6C6;
inline constexpr Rgb red = 0xFF4242;
inline constexpr Rgb magenta = 0xFF42FF;
inline constexpr Rgb pink = 0xFF84FF;
inline constexpr Rgb white = 0xFFFFFF;

inline const std::vector<Rgb> gamePalette = {black, charcoal, blue, olive,   grey, lavender,
                                             aqua,  silver,   red,  magenta, pink, white};

// A decoded picture as plain colours and alpha values.
struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;
  std::vector<std::uint8_t> alphas;

  Rgb at(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t alpha(int x, int y) const { return alphas[static_cast<std::size_t>(y * width + x)]; }
  Decoded mirrored() const;
  friend bool operator==(const Decoded&, const Decoded&) = default;
};

Decoded decode(const Surface& surface);
// Decoded as the game decodes it.
Decoded picture(Picture p);

// One of the nine pictures, as built into the game.
struct BuiltInPicture {
  Picture picture;
  std::vector<Rgb> coloursListed;  // the head of its colour table
  std::vector<Rgb> coloursUsed;

  std::string name() const { return std::string(pictureInfo(picture).name); }
  std::span<const unsigned char> bytes() const { return pictureBytes(picture); }
  int width() const { return pictureInfo(picture).width; }
  int height() const { return pictureInfo(picture).height; }
};

const std::vector<BuiltInPicture>& builtInPictures();

inline void PrintTo(const BuiltInPicture& p, std::ostream* os) {
  *os << p.name();
}

}  // namespace novaferry::test

#pragma once

#include <array>

#include "canvas.h"

namespace novaferry::draw {

// The twelve colours of the game, in ascending RGB order; no picture uses any other.
namespace colour {
inline constexpr Rgb black = rgb(0x000000);     // sky, outlines, walls, ledges, figures
inline constexpr Rgb charcoal = rgb(0x424242);  // cab rear body and hull
inline constexpr Rgb blue = rgb(0x4242FF);      // cab skid, stripe and side light
inline constexpr Rgb olive = rgb(0x848400);     // ground strip
inline constexpr Rgb grey = rgb(0x848484);      // cab tail fin and bumper panel
inline constexpr Rgb lavender = rgb(0x8484FF);  // taxi body, tail fin and hull
inline constexpr Rgb aqua = rgb(0x84FFFF);      // cab canopy
inline constexpr Rgb silver = rgb(0xC6C6C6);    // corridors, shafts, behind the vehicles
inline constexpr Rgb red = rgb(0xFF4242);       // taxi lamps
inline constexpr Rgb magenta = rgb(0xFF42FF);   // cab headlight
inline constexpr Rgb pink = rgb(0xFF84FF);      // taxi stripe and skid
inline constexpr Rgb white = rgb(0xFFFFFF);     // towers, stars, canopy, emblem, behind passengers
}  // namespace colour

inline constexpr std::array<Rgb, 12> gamePalette = {
    colour::black, colour::charcoal, colour::blue, colour::olive,   colour::grey, colour::lavender,
    colour::aqua,  colour::silver,   colour::red,  colour::magenta, colour::pink, colour::white,
};

}  // namespace novaferry::draw

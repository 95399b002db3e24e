#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas.h"

namespace novaferry::draw {

// The 16 colours of the icon's 4-bit table.
inline constexpr std::array<Rgb, 16> iconPalette = {
    rgb(0x000000), rgb(0x800000), rgb(0x008000), rgb(0x808000), rgb(0x000080), rgb(0x800080),
    rgb(0x008080), rgb(0xC0C0C0), rgb(0x808080), rgb(0xFF0000), rgb(0x00FF00), rgb(0xFFFF00),
    rgb(0x0000FF), rgb(0xFF00FF), rgb(0x00FFFF), rgb(0xFFFFFF),
};

// What a pixel of the taxi becomes in the icon: a colour of the 16, or nothing where the
// taxi shows its background, which the icon leaves transparent.
std::optional<Rgb> iconColour(Rgb taxiColour);

// The window and program icon: the taxi as a 32 x 32 .ico file with 4 bits per pixel and
// a 1-bit mask; transparent pixels hold colour #000000.
std::vector<std::uint8_t> encodeIcon(const Canvas& taxi);

}  // namespace novaferry::draw

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"

namespace novaferry::draw {

// The picture as a GIF89a file: one frame at the origin covering it, not interlaced,
// 8 bits per pixel, a 256-entry global colour table and no local table, no extension
// blocks, background index 0, pixel aspect 0. The table holds `colours` (ascending RGB,
// including every colour the picture uses) from entry 0, then #FFFFFF.
std::vector<std::uint8_t> encodeGif(const Canvas& picture, std::span<const Rgb> colours);

}  // namespace novaferry::draw

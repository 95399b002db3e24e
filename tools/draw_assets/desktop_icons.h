#pragma once

#include <span>
#include <string>

#include "canvas.h"

namespace novaferry::draw {

// The sizes of the desktop's icons, in pixels a side.
inline constexpr int desktopIconSizes[] = {16, 32, 48, 64, 128, 256};

// The taxi for the 16-pixel icon, drawn at that size: halving the 32-pixel
// one would give uneven pixels. In the taxi's colours, silver where the icon
// is transparent.
Canvas drawSmallTaxi();

// The desktop icon of that size: the largest of the taxis whose side goes into
// it a whole number of times, enlarged that many times, in the window icon's
// colours, transparent around the taxi.
Canvas desktopIcon(int size, std::span<const Canvas> taxis);

// Writes `icon` as a PNG with an alpha channel, transparent where the taxi
// shows its background.
void writeIconPng(const Canvas& icon, const std::string& path);

}  // namespace novaferry::draw

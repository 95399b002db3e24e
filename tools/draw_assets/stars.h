#pragma once

#include "canvas.h"

namespace novaferry::draw {

// Scatters the 307 single white stars over the sky of the background, always at the same
// places: no two touch, not even at a corner, and none touches anything but sky.
void scatterStars(Canvas& background);

}  // namespace novaferry::draw

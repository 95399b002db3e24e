#pragma once

#include "canvas.h"

namespace novaferry::draw {

// The background of Form1: the building in side view at night.
Canvas drawBackground();

}  // namespace novaferry::draw

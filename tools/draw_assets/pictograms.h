#pragma once

#include "canvas.h"

namespace novaferry::draw {

// The four line drawings on the left tower, one per floor, left of where the passengers
// wait: a television (floors 0 and 2), a steaming pot (floor 1) and a box (floor 3).
void drawPictograms(Canvas& background);

}  // namespace novaferry::draw

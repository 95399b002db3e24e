#pragma once

#include "canvas.h"

namespace novaferry::draw {

inline constexpr int vehicleSize = 32;

// jiki(1): the taxi, facing right; with a passenger aboard it is jiki(3).
Canvas drawTaxi(bool withPassenger);

// The empty taxi drawn on a square of `size` pixels, larger than the
// vehicle's: its parts grown to that size and outlined one pixel wide, for an
// icon that no whole enlargement of the taxi fills.
Canvas drawLargeTaxi(int size);

// teki(2): the enemy cab, facing left.
Canvas drawCab();

}  // namespace novaferry::draw

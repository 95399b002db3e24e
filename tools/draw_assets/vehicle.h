#pragma once

#include "canvas.h"

namespace novaferry::draw {

inline constexpr int vehicleSize = 32;

// jiki(1): the taxi, facing right; with a passenger aboard it is jiki(3).
Canvas drawTaxi(bool withPassenger);

// teki(2): the enemy cab, facing left.
Canvas drawCab();

}  // namespace novaferry::draw

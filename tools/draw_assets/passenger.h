#pragma once

#include "canvas.h"

namespace novaferry::draw {

enum class Pose {
  standing,  // arms out, both hands turned up, legs apart; also the first walking pose
  stepping,  // arms out, one hand up and one down, legs straight
};

inline constexpr int passengerWidth = 8;
inline constexpr int passengerHeight = 17;
// Head, neck and arms: the part of the figure that shows through the taxi's canopy.
inline constexpr int passengerUpperRows = 12;

// A black stick figure on tower white, looking right.
Canvas drawPassenger(Pose pose);

}  // namespace novaferry::draw

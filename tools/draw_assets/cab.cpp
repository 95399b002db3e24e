#include "canopy.h"
#include "outlined.h"
#include "palette.h"
#include "vehicle.h"

namespace novaferry::draw {

namespace {

// A parallelogram on the roof at the rear (right), leaning forward.
Area tailFin() {
  return {{1, 22, 30}, {2, 21, 29}, {3, 21, 29}, {4, 20, 28}};
}

// The taxi's canopy turned to face left, in front of the black divider at x 19,
// with a short tongue running down towards the hull.
Area canopy() {
  Area area;
  for (int y = canopyTop; y <= 20; ++y) {
    area.push_back({y, 31 - canopyFront(y), 18});
  }
  return area + Area{{21, 11, 15}, {22, 12, 14}};
}

Area glint() {
  return {{8, 11, 13}, {9, 9, 10}};
}

Area rearBody() {
  return rect(20, 6, 30, 20);
}

// A skull and crossbones painted on the rear body.
Area emblem() {
  return {
      {8, 24, 28},  {9, 24, 24},  {9, 26, 26},  {9, 28, 28},  // skull top, eye holes between
      {10, 24, 24}, {10, 26, 26}, {10, 28, 28}, {11, 24, 28}, {12, 25, 27},  // jaw
      {14, 24, 25}, {14, 27, 28}, {15, 26, 26}, {16, 24, 25}, {16, 27, 28},  // crossed bones
  };
}

Area hull() {
  return rect(17, 21, 18, 22) + Area{{23, 16, 18}} + rect(25, 21, 30, 23) + rect(12, 24, 25, 26) +
         Area{{27, 12, 24}};
}

Area hullStripe() {
  return {{26, 12, 25}};
}

Area sideLight() {
  return {{22, 20, 23}};
}

// The lower front corner: a rounded headlight and a rounded panel, side by side.
Area headlight() {
  return Area{{22, 2, 3}} + rect(1, 23, 4, 27) + Area{{28, 2, 3}};
}
Area bumperPanel() {
  return Area{{22, 6, 9}} + rect(6, 23, 10, 27) + Area{{28, 6, 9}};
}

Area skid() {
  return {{29, 11, 29}, {30, 3, 30}};
}

}  // namespace

Canvas drawCab() {
  return drawOutlined(vehicleSize, colour::silver,
                      {
                          {colour::grey, tailFin()},
                          {colour::aqua, canopy()},
                          {colour::white, glint()},
                          {colour::charcoal, rearBody()},
                          {colour::white, emblem()},
                          {colour::charcoal, hull()},
                          {colour::blue, hullStripe()},
                          {colour::blue, sideLight()},
                          {colour::magenta, headlight()},
                          {colour::grey, bumperPanel()},
                          {colour::blue, skid()},
                      });
}

}  // namespace novaferry::draw

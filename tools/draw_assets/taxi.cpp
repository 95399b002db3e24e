#include "canopy.h"
#include "outlined.h"
#include "palette.h"
#include "passenger.h"
#include "vehicle.h"

namespace novaferry::draw {

namespace {

// A wedge on the roof at the rear: vertical rear edge at x 5, front edge sloping
// down to the right from (8, 0) to (11, 4).
Area tailFin() {
  return {{1, 6, 7}, {2, 6, 8}, {3, 6, 9}, {4, 6, 10}};
}

// The body between the lamp column and the canopy, going on as a strip beside the
// side lamp and as a patch under the canopy's lower rear corner, down to the hull.
Area bodyPillar() {
  return rect(6, 6, 11, 20) + rect(6, 21, 6, 23) + rect(13, 21, 15, 23);
}

// The quarter-ellipse canopy behind the black divider at x 12, its lower rear
// corner (x 13..16, rows 20..22) left to the body.
Area canopy() {
  Area area;
  for (int y = canopyTop; y <= 22; ++y) {
    area.push_back({y, y >= 20 ? 17 : 13, canopyFront(y)});
  }
  return area;
}

// Six 4 x 2 lamps in a ladder frame down the rear.
Area rearLamps() {
  Area area;
  for (int top = 10; top <= 25; top += 3) {
    area = area + rect(1, top, 4, top + 1);
  }
  return area;
}

Area sideLamp() {
  return {{22, 8, 11}};
}

Area hull() {
  return rect(6, 24, 30, 26) + Area{{27, 7, 29}};
}

Area hullStripe() {
  return {{26, 6, 30}};
}

Area skid() {
  return {{29, 8, 27}, {30, 7, 28}};
}

// Head, neck and arms of the standing passenger, looking forward through the canopy.
void passengerInCanopy(Canvas& taxi) {
  const Canvas figure = drawPassenger(Pose::standing);
  for (int y = 0; y < passengerUpperRows; ++y) {
    for (int x = 0; x < passengerWidth; ++x) {
      if (figure.at(x, y) == colour::black) {
        taxi.set(19 + x, 11 + y, colour::black);
      }
    }
  }
}

std::vector<Element> taxiElements() {
  return {
      {colour::lavender, tailFin()}, {colour::lavender, bodyPillar()}, {colour::white, canopy()},
      {colour::red, rearLamps()},    {colour::red, sideLamp()},        {colour::lavender, hull()},
      {colour::pink, hullStripe()},  {colour::pink, skid()},
  };
}

}  // namespace

Canvas drawTaxi(bool withPassenger) {
  Canvas taxi = drawOutlined(vehicleSize, colour::silver, taxiElements());
  if (withPassenger) {
    passengerInCanopy(taxi);
  }
  return taxi;
}

Canvas drawLargeTaxi(int size) {
  std::vector<Element> elements = taxiElements();
  for (Element& element : elements) {
    element.area = scaled(element.area, vehicleSize, size);
  }
  return drawOutlined(size, colour::silver, elements);
}

}  // namespace novaferry::draw

/*
 * Checks the floor geometry helpers. floorIndex maps a top y to a floor number, nearFloorLine says
 * whether y lies within 16 pixels of a floor line, and snapToFloorLine rounds y to the nearest
 * line. The tables pin behaviour at each band edge and for negative y.
 */
#include "rules/geometry.h"

#include <gtest/gtest.h>

namespace novaferry {
namespace {

TEST(Geometry, FloorIndexMapsTopYToFloor) {
  // Floors are 70 pixels apart: 6 to 75 is floor 0, 76 to 145 is floor 1, and y below 6 gives
  // negative floors.
  const struct {
    int y, floor;
  } cases[] = {{6, 0},   {75, 0},  {76, 1}, {145, 1},  {146, 2}, {215, 2},
               {216, 3}, {285, 3}, {5, -1}, {-64, -1}, {-65, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(floorIndex(c.y), c.floor) << "y " << c.y;
  }
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(floorIndex(floorLine(f)), f);
  }
}

TEST(Geometry, NearFloorLineIsSixteenPixelsAroundEachFloorLine) {
  // Brute-force comparison, from y 40 to 320, against the four lines given by floorLine.
  for (int y = 40; y <= 320; ++y) {
    bool near = false;
    for (int f = 0; f < 4; ++f) {
      near = near || std::abs(y - floorLine(f)) <= 16;
    }
    EXPECT_EQ(nearFloorLine(y), near) << "y " << y;
  }
}

// Below -11 the truncating remainder takes the sign of y + 11: y -50 leaves
// -39 and is not near, where a floored remainder (31) would call it near.
TEST(Geometry, NearFloorLineRemainderFollowsTheSignOfYPlus11) {
  const struct {
    int y;
    bool near;
  } cases[] = {{-11, true}, {-43, true}, {-44, false}, {-50, false}, {-70, false}, {-81, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(nearFloorLine(c.y), c.near) << "y " << c.y;
  }
}

TEST(Geometry, SnapToFloorLineRoundsToTheNearestLine) {
  const struct {
    int lo, hi, line;
  } bands[] = {{54, 123, 75}, {124, 193, 145}, {194, 263, 215}, {264, 333, 285}};
  for (const auto& b : bands) {
    for (int y = b.lo; y <= b.hi; ++y) {
      EXPECT_EQ(snapToFloorLine(y), b.line) << "y " << y;
    }
  }
  // Outside the four bands the same 70-pixel rounding goes on, taking 53 to 5 and -17 to -65.
  EXPECT_EQ(snapToFloorLine(53), 5);
  EXPECT_EQ(snapToFloorLine(-17), -65);
}

}  // namespace
}  // namespace novaferry

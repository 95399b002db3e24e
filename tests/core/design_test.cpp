/*
 * Checks the form's design table: each sprite with a picture sits in the slot the picture table
 * names, no two share a picture, and every control but a timer is created out of sight.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/form1_design.h"
#include "core/picture_table.h"

namespace novaferry {
namespace {

// Every picture source holds a different picture, and each picture is held by
// the slot the table names.
TEST(Design, EachPictureSourceHoldsTheTablesPicture) {
  std::set<Picture> held;
  for (const ControlDesign& control : form1Controls) {
    if (control.kind != ControlKind::sprite || !control.picture) {
      continue;
    }
    const char* arrays[] = {"jiki", "teki", "hito"};
    // The slot reads as array name then index in parentheses, so index 2 of the second array gives
    // teki(2); the cast of control.array picks the name by position.
    const std::string slot = std::string(arrays[static_cast<int>(control.array)]) + "(" +
                             std::to_string(control.index) + ")";
    EXPECT_EQ(pictureInfo(*control.picture).slot, slot);
    EXPECT_TRUE(held.insert(*control.picture).second) << slot;
  }
  EXPECT_EQ(held.size(), 8u);
  EXPECT_FALSE(held.contains(Picture::background));
  EXPECT_FALSE(held.contains(Picture::icon));
}

TEST(Design, EveryControlStartsOutOfSightAndTheBackgroundFillsTheClientArea) {
  for (const ControlDesign& control : form1Controls) {
    if (control.kind != ControlKind::timer) {
      // At or below clientHeight the control starts outside the client area.
      EXPECT_GE(control.created.y, clientHeight);
    }
  }
  EXPECT_EQ(pictureInfo(Picture::background).width, clientWidth);
  EXPECT_EQ(pictureInfo(Picture::background).height, clientHeight);
  EXPECT_EQ(titleBoxDesign().kind, ControlKind::titleBox);
}

}  // namespace
}  // namespace novaferry

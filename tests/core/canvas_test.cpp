/*
 * Checks that a whole-canvas fill overwrites earlier fills: black covers a red background and a
 * blue rectangle, and a later red fill shows again.
 */
#include "core/canvas.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace novaferry {
namespace {

constexpr Colour red = rgb(0xFF0000);
constexpr Colour blue = rgb(0x0000FF);

TEST(Canvas, FilledBlackAfterDrawingItIsAllBlack) {
  Canvas canvas(300, 300, red);
  canvas.fill(Rect{10, 10, 5, 5}, blue);
  canvas.fill(black);
  for (int y : {0, 12, 299}) {
    for (int x : {0, 12, 299}) {
      EXPECT_EQ(canvas.row(y)[x], 0u);
    }
  }
  canvas.fill(red);
  EXPECT_EQ(canvas.row(299)[299], pixelOf(red));
}

}  // namespace
}  // namespace novaferry

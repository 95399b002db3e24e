#include "core/canvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace novaferry {
namespace {

constexpr Colour red = rgb(0xFF0000);
constexpr Colour blue = rgb(0x0000FF);

// A canvas placed in memory of the caller's draws there, carries its picture
// in and out, and never lets a copy share that memory.
TEST(Canvas, PlacedInOutsideMemoryItDrawsThereAndCarriesItsPictureBothWays) {
  Canvas canvas(4, 3, red);
  std::vector<Pixel> outside(12, 0xABCDEF);
  canvas.place(outside);
  EXPECT_TRUE(canvas.placed());
  EXPECT_EQ(outside, std::vector<Pixel>(12, pixelOf(red)));

  canvas.fill(Rect{1, 1, 2, 1}, blue);
  EXPECT_EQ(outside[5], pixelOf(blue));
  const Canvas copy = canvas;
  EXPECT_FALSE(copy.placed());

  canvas.place({});
  outside.assign(12, 0);
  EXPECT_FALSE(canvas.placed());
  for (const Canvas* each : std::initializer_list<const Canvas*>{&canvas, &copy}) {
    EXPECT_EQ(each->row(1)[1], pixelOf(blue));
    EXPECT_EQ(each->row(2)[3], pixelOf(red));
  }
  std::vector<Pixel> tooSmall(11);
  EXPECT_THROW(canvas.place(tooSmall), std::length_error);
}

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

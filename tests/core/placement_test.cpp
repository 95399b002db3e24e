/*
 * Tests how the playfield, 500 x 350 at 1x, is scaled and centred in a window, and how window and
 * playfield pixels map through the resulting Placement. Each table row names a window size and the
 * Placement it must yield. The later tests reuse one 2x placement at (50, 50) in an 1100 x 800
 * window.
 */
#include "core/placement.h"

#include <gtest/gtest.h>

namespace novaferry {
namespace {

// One row: the window size and touch flag, then the expected shown rectangle, whole factor (0 when
// not whole), up and shrunk.
struct Case {
  int width;
  int height;
  bool touch;
  Rect shown;
  int factor;
  int up;
  bool shrunk;
};

void expectPlacement(const Placement& at, const Case& c) {
  EXPECT_EQ(at.shown, c.shown) << c.width << " x " << c.height << " shown at " << at.shown.x << ", "
                               << at.shown.y << ", " << at.shown.w << " x " << at.shown.h;
  EXPECT_EQ(at.factor, c.factor) << c.width << " x " << c.height;
  EXPECT_EQ(at.up, c.up) << c.width << " x " << c.height;
  EXPECT_EQ(at.shrunk, c.shrunk) << c.width << " x " << c.height;
}

TEST(Placement, WholeFactorThatFitsCentredBetweenBars) {
  for (const Case& c : {
           // For 1920 x 1080, both 1920 / 500 and 1080 / 350 give 3, so the playfield is 1500 x
           // 1050 at ((1920 - 1500) / 2, (1080 - 1050) / 2) = (210, 15).
           Case{500, 350, false, {0, 0, 500, 350}, 1, 1, false},
           Case{999, 699, false, {249, 174, 500, 350}, 1, 1, false},
           Case{1000, 700, false, {0, 0, 1000, 700}, 2, 1, false},
           Case{1920, 1080, false, {210, 15, 1500, 1050}, 3, 1, false},
           Case{3840, 2160, false, {420, 30, 3000, 2100}, 6, 1, false},
           // Smaller than the playfield: 1:1 from the corner the centring gives.
           Case{400, 300, false, {-50, -25, 500, 350}, 1, 1, false},
       }) {
    expectPlacement(wholePlacement(c.width, c.height), c);
  }
}

TEST(Placement, PageWholeUnlessATouchScreenWouldBeLeftTooEmpty) {
  for (const Case& c : {
           // At 1366 x 700, 700 / 350 = 2 limits the factor, so 1000 x 700 sits (1366 - 1000) / 2
           // = 183 from the left, with or without touch.
           Case{1366, 700, false, {183, 0, 1000, 700}, 2, 1, false},
           Case{1366, 700, true, {183, 0, 1000, 700}, 2, 1, false},
           // 1.56 fits: 1x would fill only 64 % of the side, so the
           // playfield fills it, enlarged 3x and smoothed down.
           Case{780, 600, false, {140, 125, 500, 350}, 1, 1, false},
           Case{780, 600, true, {0, 27, 780, 546}, 0, 3, false},
           // 2x fills 91 % of a side that 2.2x would fill: whole.
           Case{1100, 800, true, {50, 50, 1000, 700}, 2, 1, false},
           // Exactly 80 % still shows whole.
           Case{625, 500, true, {62, 75, 500, 350}, 1, 1, false},
           // Not even 1x fits: shrunk, on a touch screen or not.
           Case{400, 300, false, {0, 10, 400, 280}, 0, 1, true},
           Case{400, 300, true, {0, 10, 400, 280}, 0, 1, true},
           Case{0, 0, false, {0, 0, 0, 0}, 0, 1, true},
       }) {
    expectPlacement(pagePlacement(c.width, c.height, c.touch), c);
  }
}

TEST(Placement, WindowPointToPlayfieldPixel) {
  const Placement at = wholePlacement(1100, 800);
  ASSERT_EQ(at.shown, (Rect{50, 50, 1000, 700}));
  using Pixel = std::optional<std::array<int, 2>>;
  EXPECT_EQ(playfieldAt(at, 50, 50), (Pixel{{0, 0}}));
  EXPECT_EQ(playfieldAt(at, 51, 51), (Pixel{{0, 0}}));
  // Each playfield pixel covers factor x factor window pixels, so (52, 53) gives ((52 - 50) / 2,
  // (53 - 50) / 2) = (1, 1).
  EXPECT_EQ(playfieldAt(at, 52, 53), (Pixel{{1, 1}}));
  EXPECT_EQ(playfieldAt(at, 1049, 749), (Pixel{{499, 349}}));
  for (const auto& [x, y] : {std::array{49, 60}, std::array{60, 49}, std::array{1050, 60},
                             std::array{60, 750}, std::array{0, 0}}) {
    EXPECT_EQ(playfieldAt(at, x, y), std::nullopt) << x << ", " << y << " is on a bar";
  }
}

TEST(Placement, ChangedRectangleInWindowPixelsAndTheBars) {
  const Placement at = wholePlacement(1100, 800);
  // The rectangle is scaled by 2 and offset by the shown corner: (50 + 2 x 10, 50 + 2 x 20) = (70,
  // 90), and its size becomes 6 x 8.
  EXPECT_EQ(inWindow(at, Rect{10, 20, 3, 4}), (Rect{70, 90, 6, 8}));
  EXPECT_EQ(inWindow(wholePlacement(500, 350), Rect{10, 20, 3, 4}), (Rect{10, 20, 3, 4}));
  const std::array<Rect, 4> expected{Rect{0, 0, 1100, 50}, Rect{0, 750, 1100, 50},
                                     Rect{0, 50, 50, 700}, Rect{1050, 50, 50, 700}};
  EXPECT_EQ(bars(at, 1100, 800), expected);
  // When the playfield fills the window exactly, every bar is empty.
  for (const Rect& bar : bars(wholePlacement(500, 350), 500, 350)) {
    EXPECT_TRUE(bar.empty());
  }
}

}  // namespace
}  // namespace novaferry

#include "pictograms.h"

#include <utility>

#include "palette.h"

namespace novaferry::draw {

namespace {

constexpr Rgb ink = colour::black;

// A 3 x 5 figure-eight mark with its top-left corner at (x, y).
void figureEight(Canvas& c, int x, int y) {
  c.frame(x, y, x + 2, y + 4, ink);
  c.set(x + 1, y + 2, ink);
}

// A television whose antenna tips are on row `top`; its legs end 13 rows lower.
void television(Canvas& c, int top) {
  c.set(24, top, ink);  // antenna, a small V
  c.set(29, top, ink);
  c.row(top + 1, 25, 28, ink);
  c.frame(21, top + 2, 33, top + 11, ink);  // cabinet
  c.frame(23, top + 4, 29, top + 9, ink);   // screen
  c.set(31, top + 7, ink);                  // knobs
  c.set(31, top + 9, ink);
  c.fill(22, top + 12, 23, top + 13, ink);  // legs
  c.fill(31, top + 12, 32, top + 13, ink);
}

void steamingPot(Canvas& c) {
  // A zigzag wisp of steam rising from (29, 164) to (22, 160), with one dip on the way.
  for (auto [x, y] : {std::pair{29, 164},
                      {28, 163},
                      {27, 162},
                      {26, 163},
                      {25, 162},
                      {24, 161},
                      {23, 160},
                      {22, 160}}) {
    c.set(x, y, ink);
  }
  // A T-shaped knob on the lid.
  c.row(166, 25, 29, ink);
  c.column(27, 167, 168, ink);
  // The dome, widening from x 24..30 to x 21..33 where it meets the box.
  c.row(169, 24, 30, ink);
  for (int step = 1; step <= 3; ++step) {
    c.set(24 - step, 169 + step, ink);
    c.set(30 + step, 169 + step, ink);
  }
  c.frame(21, 173, 33, 177, ink);
  figureEight(c, 27, 171);
}

void box(Canvas& c) {
  c.frame(21, 309, 33, 317, ink);
  figureEight(c, 23, 311);
  figureEight(c, 27, 311);
  // Two open-topped stubs on the lid, the right one taller.
  c.column(25, 306, 308, ink);
  c.column(27, 306, 308, ink);
  c.column(29, 305, 308, ink);
  c.column(31, 305, 308, ink);
}

}  // namespace

void drawPictograms(Canvas& background) {
  television(background, 94);
  steamingPot(background);
  television(background, 234);
  box(background);
}

}  // namespace novaferry::draw

#include "background.h"

#include "building.h"
#include "palette.h"
#include "pictograms.h"
#include "stars.h"

namespace novaferry::draw {

namespace {

using namespace building;

void ground(Canvas& c) {
  c.fill(0, groundTop, width - 1, height - 1, colour::olive);
}

// Plain white towers; the black end walls between them and the corridors are sky colour.
void towers(Canvas& c) {
  c.fill(leftTowerX0, towerTop, leftTowerX1, groundTop - 1, colour::white);
  c.fill(rightTowerX0, towerTop, rightTowerX1, groundTop - 1, colour::white);
  c.column(leftEndWall, towerTop, groundTop - 1, colour::black);
  c.column(rightEndWall, towerTop, groundTop - 1, colour::black);
}

void corridors(Canvas& c) {
  for (int f = 0; f < floors; ++f) {
    c.fill(corridorX0, corridorTop(f), corridorX1, corridorBottom(f), colour::silver);
  }
}

// Grey from above the top corridor down to the ground, with a black edge line on each
// side that shows as a separator where the shaft crosses a corridor.
void shafts(Canvas& c) {
  for (int x0 : {leftShaftX0, rightShaftX0}) {
    c.fill(x0, shaftTop, x0 + shaftWidth - 1, groundTop - 1, colour::silver);
    c.column(x0 - 1, shaftTop, groundTop - 1, colour::black);
    c.column(x0 + shaftWidth, shaftTop, groundTop - 1, colour::black);
  }
}

// One black row across each tower on each floor, a white pixel left at each end.
void ledges(Canvas& c) {
  for (int f = 0; f < floors; ++f) {
    c.row(corridorBottom(f), leftTowerX0 + 1, leftTowerX1 - 1, colour::black);
    c.row(corridorBottom(f), rightTowerX0 + 1, rightTowerX1 - 1, colour::black);
  }
}

// A door on the right tower on each floor, standing on the ledge, open at the bottom.
void doors(Canvas& c) {
  for (int f = 0; f < floors; ++f) {
    const int top = 86 + 70 * f;
    c.row(top, 465, 473, colour::black);
    c.column(465, top, corridorBottom(f) - 1, colour::black);
    c.column(473, top, corridorBottom(f) - 1, colour::black);
  }
}

}  // namespace

Canvas drawBackground() {
  Canvas c(width, height, colour::black);
  ground(c);
  towers(c);
  corridors(c);
  shafts(c);
  ledges(c);
  doors(c);
  drawPictograms(c);
  scatterStars(c);
  return c;
}

}  // namespace novaferry::draw

#pragma once

namespace novaferry::draw {

// The geometry of the night building on the 500 x 350 background, in playfield pixels.
// The game's positions rest on it: taxi and cabs run inside the corridors and shafts,
// the passengers stand on the towers.
namespace building {
inline constexpr int width = 500;
inline constexpr int height = 350;
inline constexpr int groundTop = 340;  // ground strip: rows 340..349, full width
inline constexpr int floors = 4;

inline constexpr int towerTop = 43;
inline constexpr int leftTowerX0 = 20;
inline constexpr int leftTowerX1 = 58;
inline constexpr int rightTowerX0 = 437;
inline constexpr int rightTowerX1 = 475;
inline constexpr int leftEndWall = 59;
inline constexpr int rightEndWall = 436;

inline constexpr int corridorX0 = 60;
inline constexpr int corridorX1 = 435;
constexpr int corridorTop(int f) {
  return 70 + 70 * f;
}
// The corridor's bottom row is also the row of the ledges across the towers.
constexpr int corridorBottom(int f) {
  return 109 + 70 * f;
}

inline constexpr int shaftTop = 57;
inline constexpr int leftShaftX0 = 101;   // grey x 101..139, edge lines at x 100 and x 140
inline constexpr int rightShaftX0 = 361;  // grey x 361..399, edge lines at x 360 and x 400
inline constexpr int shaftWidth = 39;

// True where the background shows the night sky: no tower, end wall, corridor, shaft
// (with its edge lines) or ground.
constexpr bool isSky(int x, int y) {
  if (y >= groundTop) {
    return false;
  }
  if (y >= towerTop &&
      ((x >= leftTowerX0 && x <= leftEndWall) || (x >= rightEndWall && x <= rightTowerX1))) {
    return false;
  }
  for (int f = 0; f < floors; ++f) {
    if (x >= corridorX0 && x <= corridorX1 && y >= corridorTop(f) && y <= corridorBottom(f)) {
      return false;
    }
  }
  for (int shaftX0 : {leftShaftX0, rightShaftX0}) {
    if (y >= shaftTop && x >= shaftX0 - 1 && x <= shaftX0 + shaftWidth) {
      return false;
    }
  }
  return true;
}
}  // namespace building

}  // namespace novaferry::draw

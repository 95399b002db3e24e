#include "stars.h"

#include <random>
#include <stdexcept>
#include <vector>

#include "building.h"
#include "palette.h"

namespace novaferry::draw {

namespace {

struct Box {
  int x0;
  int y0;
  int x1;
  int y1;

  int area() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// A part of the sky that receives a fixed number of stars.
struct Region {
  int stars;
  std::vector<Box> boxes;
};

// The score text is printed over the sky's top-left corner every tick; no star there.
constexpr Box scoreCorner{0, 0, 127, 23};

// Fixed, so that the stars never move from one drawing to the next.
constexpr std::mt19937::result_type seed = 1995;

std::vector<Region> regions() {
  using namespace building;
  const int x0 = corridorX0;
  const int x1 = corridorX1;
  return {
      {135, {{0, 0, width - 1, shaftTop - 1}}},  // the top rows, full width
      {44,                                       // the side margins from the shafts' top down
       {{0, shaftTop, leftTowerX0 - 1, groundTop - 1},
        {rightTowerX1 + 1, shaftTop, width - 1, groundTop - 1}}},
      // Between the towers: above the top corridor, in the three gaps, below the lowest.
      {12, {{x0, shaftTop, x1, corridorTop(0) - 1}}},
      {30, {{x0, corridorBottom(0) + 1, x1, corridorTop(1) - 1}}},
      {33, {{x0, corridorBottom(1) + 1, x1, corridorTop(2) - 1}}},
      {31, {{x0, corridorBottom(2) + 1, x1, corridorTop(3) - 1}}},
      {22, {{x0, corridorBottom(3) + 1, x1, groundTop - 1}}},
  };
}

bool inside(const Box& b, int x, int y) {
  return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

// Sky all around, and no star yet: the new star stands alone.
bool roomForStar(const Canvas& c, int x, int y) {
  if (inside(scoreCorner, x, y)) {
    return false;
  }
  for (int ny = y - 1; ny <= y + 1; ++ny) {
    for (int nx = x - 1; nx <= x + 1; ++nx) {
      if (c.contains(nx, ny) && (!building::isSky(nx, ny) || c.at(nx, ny) != colour::black)) {
        return false;
      }
    }
  }
  return true;
}

// A pixel drawn evenly from the region's boxes.
std::pair<int, int> pick(const Region& region, std::mt19937& random) {
  int total = 0;
  for (const Box& b : region.boxes) {
    total += b.area();
  }
  int n = static_cast<int>(random() % static_cast<unsigned>(total));
  auto b = region.boxes.begin();
  while (n >= b->area()) {
    n -= b->area();
    ++b;
  }
  const int w = b->x1 - b->x0 + 1;
  return {b->x0 + n % w, b->y0 + n / w};
}

}  // namespace

void scatterStars(Canvas& background) {
  std::mt19937 random(seed);
  for (const Region& region : regions()) {
    // Generous: the sky has room for far more stars than it gets.
    const int attempts = region.stars * 1000;
    int placed = 0;
    for (int attempt = 0; placed < region.stars; ++attempt) {
      if (attempt == attempts) {
        throw std::runtime_error("no room for another star");
      }
      const auto [x, y] = pick(region, random);
      if (roomForStar(background, x, y)) {
        background.set(x, y, colour::white);
        ++placed;
      }
    }
  }
}

}  // namespace novaferry::draw

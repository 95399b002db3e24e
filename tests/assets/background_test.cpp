// The background picture: the building's geometry to the pixel, the places where the
// game puts its sprites, and the stars.
#include <gtest/gtest.h>

#include <vector>

#include "tests/assets/decoded.h"

namespace novaferry::test {
namespace {

constexpr int width = 500;
constexpr int height = 350;

// What a background pixel must be. Sky may hold a star; a pictogram pixel whose exact
// shape is free may be ink or tower white.
enum class Expect { sky, black, white, grey, olive, inkOrWhite };

// Builds the expected kind of every pixel. Later fills overwrite earlier ones, so walls, shafts
// and pictograms land over the towers and corridors they cut.
class Building {
 public:
  Building() : map_(width * height, Expect::sky) {
    // Corners are inclusive: this ground strip spans rows 340..349 across all 500 columns.
    fill(0, 340, 499, 349, Expect::olive);
    // Two towers, x 20..58 and 437..475, from row 43 down to the ground.
    for (int x0 : {20, 437}) {
      fill(x0, 43, x0 + 38, 339, Expect::white);
    }
    fill(59, 43, 59, 339, Expect::black);
    fill(436, 43, 436, 339, Expect::black);
    // Four corridor bands of 40 rows each: floor 0 is rows 70..109 and floor 3 is rows 280..319.
    for (int f = 0; f < 4; ++f) {
      fill(60, 70 + 70 * f, 435, 109 + 70 * f, Expect::grey);
    }
    // Shafts at x 101..139 and 361..399, each with a black column on either side that runs through
    // the corridors.
    for (int x0 : {101, 361}) {
      fill(x0, 57, x0 + 38, 339, Expect::grey);
      fill(x0 - 1, 57, x0 - 1, 339, Expect::black);
      fill(x0 + 39, 57, x0 + 39, 339, Expect::black);
    }
    // The ledge shares the corridor's last row. The right tower's door posts run from the door's
    // top row down to the row above that ledge, e.g. rows 86..108 on floor 0.
    for (int f = 0; f < 4; ++f) {
      const int ledge = 109 + 70 * f;
      fill(21, ledge, 57, ledge, Expect::black);
      fill(438, ledge, 474, ledge, Expect::black);
      const int door = 86 + 70 * f;
      fill(465, door, 473, door, Expect::black);
      fill(465, door, 465, ledge - 1, Expect::black);
      fill(473, door, 473, ledge - 1, Expect::black);
    }
    television(94);
    steamingPot();
    television(234);
    box();
  }

  // No bounds check here: callers keep inside 500 x 350.
  Expect at(int x, int y) const { return map_[static_cast<std::size_t>(y * width + x)]; }

 private:
  void fill(int x0, int y0, int x1, int y1, Expect e) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        map_[static_cast<std::size_t>(y * width + x)] = e;
      }
    }
  }
  void dot(int x, int y) { fill(x, y, x, y, Expect::black); }
  void frame(int x0, int y0, int x1, int y1) {
    fill(x0, y0, x1, y0, Expect::black);
    fill(x0, y1, x1, y1, Expect::black);
    fill(x0, y0, x0, y1, Expect::black);
    fill(x1, y0, x1, y1, Expect::black);
  }
  void figureEight(int x, int y) {
    frame(x, y, x + 2, y + 4);
    dot(x + 1, y + 2);
  }

  void television(int top) {
    dot(24, top);
    dot(29, top);
    fill(25, top + 1, 28, top + 1, Expect::black);
    frame(21, top + 2, 33, top + 11);
    frame(23, top + 4, 29, top + 9);
    dot(31, top + 7);
    dot(31, top + 9);
    fill(22, top + 12, 23, top + 13, Expect::black);
    fill(31, top + 12, 32, top + 13, Expect::black);
  }

  // The steam's zigzag and the dome's sides are free; the rest is fixed.
  void steamingPot() {
    // The whole pictogram area starts as free, then fixed ink and white pixels are written over
    // it.
    fill(21, 160, 33, 172, Expect::inkOrWhite);
    dot(29, 164);
    dot(22, 160);
    fill(25, 166, 29, 166, Expect::black);
    fill(27, 167, 27, 168, Expect::black);
    fill(24, 169, 30, 169, Expect::black);
    frame(21, 173, 33, 177);
    fill(28, 172, 28, 172, Expect::white);
    fill(28, 174, 28, 174, Expect::white);
    figureEight(27, 171);
  }

  void box() {
    frame(21, 309, 33, 317);
    figureEight(23, 311);
    figureEight(27, 311);
    for (int x : {25, 27}) {
      fill(x, 306, x, 308, Expect::black);
    }
    for (int x : {29, 31}) {
      fill(x, 305, x, 308, Expect::black);
    }
  }

  std::vector<Expect> map_;
};

// Sky passes black or white, since a star is a white pixel where sky is expected.
bool matches(Expect e, Rgb c) {
  switch (e) {
    case Expect::sky:
    case Expect::inkOrWhite:
      return c == black || c == white;
    case Expect::black:
      return c == black;
    case Expect::white:
      return c == white;
    case Expect::grey:
      return c == silver;
    case Expect::olive:
      return c == olive;
  }
  return false;
}

class Background : public testing::Test {
 protected:
  // Decoded once for the whole suite and freed after its last test.
  static void SetUpTestSuite() { picture_ = new Decoded(picture(Picture::background)); }
  static void TearDownTestSuite() {
    delete picture_;
    picture_ = nullptr;
  }
  static const Decoded& bg() { return *picture_; }

  static bool isStar(int x, int y) {
    return building().at(x, y) == Expect::sky && bg().at(x, y) == white;
  }

  static const Building& building() {
    // Built on first use and shared by every test.
    static const Building b;
    return b;
  }

  // Every pixel of the rectangle has the colour.
  static void expectAll(int x0, int y0, int w, int h, Rgb colour, const std::string& where) {
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        ASSERT_EQ(bg().at(x, y), colour) << where << ": at (" << x << ", " << y << ")";
      }
    }
  }

 private:
  static inline Decoded* picture_ = nullptr;
};

// Each failure reports the pixel's colour in hex.
TEST_F(Background, EveryPixelFitsTheBuilding) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      EXPECT_TRUE(matches(building().at(x, y), bg().at(x, y)))
          << "at (" << x << ", " << y << "): " << std::hex << bg().at(x, y);
    }
  }
}

TEST_F(Background, StarsAreSinglePixelsCountedByRegion) {
  struct Region {
    const char* name;
    int x0, y0, x1, y1;
    int stars;
  };
  // A count of -1 marks a side margin, and the two margins are checked only together, against 44.
  // The named counts 135+12+30+33+31+22 = 263, plus 44, give 307.
  const Region regions[] = {
      {"top rows", 0, 0, 499, 56, 135},
      {"left margin", 0, 57, 19, 339, -1},
      {"right margin", 476, 57, 499, 339, -1},
      {"above the top corridor", 60, 57, 435, 69, 12},
      {"gap below floor 0", 60, 110, 435, 139, 30},
      {"gap below floor 1", 60, 180, 435, 209, 33},
      {"gap below floor 2", 60, 250, 435, 279, 31},
      {"below the lowest corridor", 60, 320, 435, 339, 22},
  };
  int total = 0;
  int margins = 0;
  for (const Region& r : regions) {
    int n = 0;
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) {
        n += isStar(x, y) ? 1 : 0;
      }
    }
    if (r.stars < 0) {
      margins += n;
    } else {
      EXPECT_EQ(n, r.stars) << r.name;
    }
    total += n;
  }
  EXPECT_EQ(margins, 44) << "side margins";
  EXPECT_EQ(total, 307);

  // Recounts over the whole picture. The result equals 307 only if no star lies outside the
  // regions, and no star may have another star among its eight neighbours.
  int all = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!isStar(x, y)) {
        continue;
      }
      ++all;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          const bool self = nx == x && ny == y;
          // Neighbours past the picture's edge are skipped.
          const bool inside = nx >= 0 && ny >= 0 && nx < width && ny < height;
          EXPECT_FALSE(!self && inside && isStar(nx, ny))
              << "stars touch at (" << x << ", " << y << ") and (" << nx << ", " << ny << ")";
        }
      }
    }
  }
  EXPECT_EQ(all, 307) << "a star outside the counted regions";
}

// The score text is printed over the top-left corner every tick without erasing.
TEST_F(Background, ScoreCornerIsPlainSky) {
  // All 128 x 24 pixels must be black, so no star lies under the score.
  expectAll(0, 0, 128, 24, black, "score corner");
}

TEST_F(Background, VehiclesAtStopsAndShaftsLieOnGreyOnly) {
  for (int f = 0; f < 4; ++f) {
    // Vehicle tops: on floor 0 the top is 75, so the sprite's 32 rows, 75..106, sit inside
    // corridor rows 70..109.
    const int top = 75 + 70 * f;
    // Two stop positions and the two shaft columns, each 32 pixels wide. For example, 105..136
    // lies within the shaft at 101..139.
    for (int x : {60, 404, 105, 365}) {
      expectAll(x, top, 32, 32, silver,
                "vehicle at x " + std::to_string(x) + ", floor " + std::to_string(f));
    }
    // 5 grey rows above the sprite and 3 below it, the last of them the ledges' row.
    expectAll(60, top - 5, 32, 5, silver, "above a vehicle on floor " + std::to_string(f));
    expectAll(60, top + 32, 32, 3, silver, "below a vehicle on floor " + std::to_string(f));
    for (int wall : {59, 436}) {
      for (int y = top; y < top + 32; ++y) {
        EXPECT_EQ(bg().at(wall, y), black) << "end wall at (" << wall << ", " << y << ")";
      }
    }
  }
  // Every top from floor 0's 75 to floor 3's 285, so a vehicle crosses the whole shaft on grey.
  for (int y = 75; y <= 285; ++y) {
    for (int x : {105, 365}) {
      expectAll(x, y, 32, 32, silver,
                "vehicle in the shaft at x " + std::to_string(x) + ", y " + std::to_string(y));
    }
  }
}

TEST_F(Background, PassengersStandOnTowerWhite) {
  for (int f = 0; f < 4; ++f) {
    // On floor 0 the passenger's top is 91: rows 91..108 must be white and row 109, the ledge,
    // black, for x 48..55.
    const int top = 91 + 70 * f;
    expectAll(48, top, 8, 18, white,
              "waiting passenger and the row under it, floor " + std::to_string(f));
    expectAll(48, top + 18, 8, 1, black, "ledge under the waiting passenger");
    // Walking positions 440..457 reach at most x 464, one short of the door post at 465.
    for (int x = 440; x <= 457; ++x) {
      expectAll(x, top, 8, 17, white, "passenger walking to the door at x " + std::to_string(x));
    }
    // The post starts at row 86+70f, so the passenger's top row lies on it.
    EXPECT_EQ(bg().at(465, top), black) << "from x 458 on, the passenger covers the door's post";
  }
}

}  // namespace
}  // namespace novaferry::test

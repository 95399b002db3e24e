// The taxi and cab pictures: their elements where the design puts them, their grey
// background, the mirrors and the passenger aboard.
#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "tests/assets/decoded.h"

namespace novaferry::test {
namespace {

// A rectangle of one colour inside a picture.
struct Patch {
  // Named in each failure message.
  const char* element;
  // Corners are inclusive: {5, 0, 5, 8} covers one column of nine pixels.
  int x0;
  int y0;
  int x1;
  int y1;
  Rgb colour;
};

// Patches may overlap and must then agree. The fin's (6, 4) lies in both fin patches, and the roof
// line starts on the fin front edge at (11, 4).
void expectPatches(const Decoded& d, const std::vector<Patch>& patches) {
  for (const Patch& p : patches) {
    for (int y = p.y0; y <= p.y1; ++y) {
      for (int x = p.x0; x <= p.x1; ++x) {
        // Each failing pixel is reported on its own, so one wrong patch lists all its pixels.
        EXPECT_EQ(d.at(x, y), p.colour) << p.element << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// The background pixels, all reachable from the picture's edge without crossing the
// outline.
int countOutside(const Decoded& d) {
  // A breadth-first fill over the four neighbours of each pixel. A pixel is marked when it is
  // queued, so it is counted only once.
  std::vector<bool> seen(d.colours.size());
  std::queue<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= d.width || y >= d.height) {
      return;
    }
    const auto i = static_cast<std::size_t>(y * d.width + x);
    // Only silver pixels enter the queue, so the outline stops the fill.
    if (!seen[i] && d.at(x, y) == silver) {
      seen[i] = true;
      todo.emplace(x, y);
    }
  };
  // One loop over the width seeds all four edges of the 32 x 32 pictures. visit's bounds check
  // drops any coordinate past the height.
  for (int i = 0; i < d.width; ++i) {
    visit(i, 0);
    visit(i, d.height - 1);
    visit(0, i);
    visit(d.width - 1, i);
  }
  int count = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    // Counted when dequeued, and every queued pixel is dequeued once.
    ++count;
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  return count;
}

// The total silver count must equal the count reachable from the edge: 211 for each taxi and 152
// for each cab.
TEST(Vehicles, BackgroundIsGreyAndOnlyOutsideTheOutline) {
  const struct {
    Picture picture;
    int background;
  } cases[] = {{Picture::jiki1, 211}, {Picture::jiki2, 211}, {Picture::jiki3, 211},
               {Picture::jiki4, 211}, {Picture::teki2, 152}, {Picture::teki3, 152}};
  for (const auto& c : cases) {
    const Decoded d = picture(c.picture);
    EXPECT_EQ(std::count(d.colours.begin(), d.colours.end(), silver), c.background)
        << "picture " << static_cast<int>(c.picture);
    // A silver pixel enclosed by the outline would show in the first count but not in this one.
    EXPECT_EQ(countOutside(d), c.background) << "picture " << static_cast<int>(c.picture);
  }
}

TEST(Vehicles, LeftFacingPicturesAreExactMirrors) {
  // The defaulted == compares size, colours and alphas, so each mirror must match to the pixel.
  EXPECT_EQ(picture(Picture::jiki2), picture(Picture::jiki1).mirrored());
  EXPECT_EQ(picture(Picture::jiki4), picture(Picture::jiki3).mirrored());
  EXPECT_EQ(picture(Picture::teki3), picture(Picture::teki2).mirrored());
}

TEST(Taxi, LoadedTaxiShowsTheStandingPassengerInTheCanopy) {
  // The empty and the loaded taxi, plus the standing passenger that the loaded one shows.
  const Decoded empty = picture(Picture::jiki1);
  const Decoded loaded = picture(Picture::jiki3);
  const Decoded passenger = picture(Picture::hito4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The window x 19..26, y 11..22 shows the top 12 rows of the 8-wide passenger. Outside it,
      // the loaded taxi equals the empty one.
      const bool inFigure = x >= 19 && x <= 26 && y >= 11 && y <= 22;
      if (!inFigure) {
        EXPECT_EQ(loaded.at(x, y), empty.at(x, y)) << "at (" << x << ", " << y << ")";
        continue;
      }
      // The empty taxi is white across the whole window, so the figure replaces only white.
      EXPECT_EQ(empty.at(x, y), white)
          << "the figure stands in the canopy, at (" << x << ", " << y << ")";
      // Passenger coordinates are canopy ones shifted by (19, 11). For example, loaded (19, 11)
      // takes passenger (0, 0), a white corner.
      const bool ink = passenger.at(x - 19, y - 11) == black;
      EXPECT_EQ(loaded.at(x, y), ink ? black : white) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(Taxi, ElementsLieWhereTheDesignPutsThem) {
  const Decoded d = picture(Picture::jiki1);
  expectPatches(d, {
                       {"background behind the fin", 0, 0, 4, 8, silver},
                       {"fin rear edge", 5, 0, 5, 8, black},
                       {"fin", 6, 1, 6, 4, lavender},
                       {"fin", 6, 4, 10, 4, lavender},
                       {"fin front edge", 8, 0, 8, 0, black},
                       {"fin front edge", 11, 4, 11, 4, black},
                       {"roof line", 11, 4, 19, 4, black},
                       {"ahead of the roof", 20, 4, 31, 4, silver},
                       {"body pillar", 6, 6, 11, 20, lavender},
                       {"strip beside the side lamp", 6, 21, 6, 23, lavender},
                       {"patch under the canopy", 13, 21, 15, 23, lavender},
                       {"canopy divider", 12, 5, 12, 19, black},
                       {"canopy top", 13, 5, 18, 5, white},
                       {"canopy front", 30, 16, 30, 22, white},
                       {"canopy bottom", 17, 22, 30, 22, white},
                       {"canopy bottom outline", 16, 23, 30, 23, black},
                       {"front outline", 31, 16, 31, 26, black},
                       {"side lamp", 8, 22, 11, 22, red},
                       {"side lamp frame", 7, 21, 12, 21, black},
                       {"side lamp frame", 7, 23, 12, 23, black},
                       {"side lamp frame", 7, 22, 7, 22, black},
                       {"side lamp frame", 12, 22, 12, 22, black},
                       {"hull", 6, 24, 30, 25, lavender},
                       {"hull stripe", 6, 26, 30, 26, pink},
                       {"hull", 7, 27, 29, 27, lavender},
                       {"hull bottom outline", 6, 28, 30, 28, black},
                       {"skid", 8, 29, 27, 29, pink},
                       {"skid", 7, 30, 28, 30, pink},
                       {"skid bottom outline", 6, 31, 29, 31, black},
                   });
  // Six 4 x 2 rear lamps in a black ladder frame, x 0..5, rows 9..27.
  for (int y = 9; y <= 27; ++y) {
    // Rows 9 and 27 and columns 0 and 5 are frame. Inside, (y-10) % 3 == 2 marks frame rows 12,
    // 15, 18, 21 and 24, leaving lamp pairs from rows 10-11 through 25-26.
    for (int x = 0; x <= 5; ++x) {
      const bool lamp = x >= 1 && x <= 4 && y >= 10 && y <= 26 && (y - 10) % 3 != 2;
      EXPECT_EQ(d.at(x, y), lamp ? red : black) << "rear lamps at (" << x << ", " << y << ")";
    }
  }
}

TEST(Cab, ElementsLieWhereTheDesignPutsThem) {
  const Decoded d = picture(Picture::teki2);
  // Overlaps agree here too: the canopy bottom outline and the bumper frame both put black at (0,
  // 21).
  expectPatches(d, {
                       {"fin top outline", 21, 0, 31, 0, black},
                       {"fin", 22, 1, 28, 4, grey},
                       {"corner right of the fin", 31, 3, 31, 4, silver},
                       {"canopy top", 13, 5, 18, 5, aqua},
                       {"canopy divider", 19, 5, 19, 19, black},
                       {"canopy front", 1, 16, 1, 20, aqua},
                       {"canopy bottom outline", 0, 21, 10, 21, black},
                       {"canopy tongue", 11, 21, 15, 21, aqua},
                       {"canopy tongue", 12, 22, 14, 22, aqua},
                       {"glint", 11, 8, 13, 8, white},
                       {"glint", 9, 9, 10, 9, white},
                       {"hull", 17, 21, 18, 22, charcoal},
                       {"hull", 16, 23, 18, 23, charcoal},
                       {"hull", 25, 21, 30, 23, charcoal},
                       {"hull", 12, 24, 25, 25, charcoal},
                       {"hull", 12, 27, 24, 27, charcoal},
                       {"hull stripe", 12, 26, 25, 26, blue},
                       {"side light", 20, 22, 23, 22, blue},
                       {"side light frame", 19, 21, 24, 21, black},
                       {"side light frame", 19, 23, 24, 23, black},
                       {"side light frame", 19, 22, 19, 22, black},
                       {"side light frame", 24, 22, 24, 22, black},
                       {"headlight", 2, 22, 3, 22, magenta},
                       {"headlight", 1, 23, 4, 27, magenta},
                       {"headlight", 2, 28, 3, 28, magenta},
                       {"bumper panel", 6, 22, 9, 22, grey},
                       {"bumper panel", 6, 23, 10, 27, grey},
                       {"bumper panel", 6, 28, 9, 28, grey},
                       {"bumper frame", 0, 21, 0, 28, black},
                       {"bumper frame", 5, 22, 5, 28, black},
                       {"bumper frame", 11, 22, 11, 28, black},
                       {"skid", 11, 29, 29, 29, blue},
                       {"skid", 3, 30, 30, 30, blue},
                       {"skid bottom outline", 2, 31, 31, 31, black},
                       {"lower rear corner", 27, 25, 31, 27, silver},
                   });
  // The rear body, x 20..30, rows 6..20, with its skull and crossbones.
  const char* rearBody[] = {
      "ccccccccccc", "ccccccccccc", "cccc#####cc", "cccc#c#c#cc", "cccc#c#c#cc",
      "cccc#####cc", "ccccc###ccc", "ccccccccccc", "cccc##c##cc", "cccccc#cccc",
      "cccc##c##cc", "ccccccccccc", "ccccccccccc", "ccccccccccc", "ccccccccccc",
  };
  // Fifteen strings of 11 characters cover rows 6..20 and x 20..30. Pixel (x, y) reads
  // rearBody[y-6][x-20].
  for (int y = 6; y <= 20; ++y) {
    for (int x = 20; x <= 30; ++x) {
      // '#' marks the white emblem, and every other character means charcoal.
      const bool emblem = rearBody[y - 6][x - 20] == '#';
      EXPECT_EQ(d.at(x, y), emblem ? white : charcoal) << "rear body at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace novaferry::test

// The glyphs the game carries: every line it prints finds each of its
// characters, and one it lacks shows as a box rather than a blank.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/carried_glyphs.h"
#include "core/printed_text.h"
#include "core/text.h"
#include "core/title_box.h"
#include "harness/null_platform.h"
#include "rules/game.h"

namespace novaferry {
namespace {

// A maximum coverage above 200 shows that at least one pixel of the line is drawn nearly solid;
// the layout also counts, across every lay, each character its face lacks.
TEST(CarriedGlyphs, EveryLineTheGamePrintsFindsAllItsCharacters) {
  LineLayout layout;
  for (const PrintedLine& line : linesTheGamePrints()) {
    ASSERT_NE(findFace(carriedGlyphs(), line.style), nullptr)
        << line.style.points << " points, for " << line.text;
    const LineCoverage& laid = layout.lay(*findFace(carriedGlyphs(), line.style), line.text);
    EXPECT_GT(*std::max_element(laid.coverage.begin(), laid.coverage.end()), 200) << line.text;
  }
  EXPECT_EQ(layout.missing(), 0);
}

TEST(CarriedGlyphs, WholeGamesToTheirEndPrintNothingTheTableLacks) {
  NullPlatform platform;
  Game game(platform);
  game.Form_Load();
  // Plays until three games have ended, capped at 20000 events: with both timers stopped it
  // presses space to start a game, otherwise it fires Timer1 if that runs, else Timer2.
  for (int event = 0; event < 20000 && platform.gameOvers < 3; ++event) {
    if (platform.timer1 == 0 && platform.timer2 == 0) {
      std::uint16_t key = 32;
      game.Form_KeyDown(key, 0);
    } else if (platform.timer1 > 0) {
      game.Timer1_Timer();
    } else {
      game.Timer2_Timer();
    }
  }
  EXPECT_EQ(platform.gameOvers, 3);
  EXPECT_EQ(platform.missingCharacters(), 0);
}

TEST(CarriedGlyphs, ACharacterTheFaceLacksShowsAsABoxAndIsCounted) {
  const GlyphFace face = faceOf(carriedGlyphs(), {9, false, false});
  LineLayout layout;
  const LineCoverage& line = layout.lay(face, "S\u00E9");
  EXPECT_EQ(layout.missing(), 1);
  // Counts the fully covered pixels; the box drawn for the second character adds more than ten
  // over the line that holds only the first.
  const int drawn = static_cast<int>(std::count(line.coverage.begin(), line.coverage.end(), 255));
  const LineCoverage& alone = layout.lay(face, "S");
  EXPECT_GT(drawn,
            static_cast<int>(std::count(alone.coverage.begin(), alone.coverage.end(), 255)) + 10);
}

TEST(CarriedGlyphs, AFaceTheTableLacksPrintsBoxes) {
  // With no face of this style in the table, both characters count as missing and are still drawn
  // as boxes.
  const GlyphFace face = faceOf(carriedGlyphs(), {33, true, false});
  LineLayout layout;
  const LineCoverage& line = layout.lay(face, "OK");
  EXPECT_EQ(layout.missing(), 2);
  EXPECT_GT(std::count(line.coverage.begin(), line.coverage.end(), 255), 20);
}

}  // namespace
}  // namespace novaferry

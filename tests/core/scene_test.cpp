/*
 * Renders a real Form1 with the built-in pictures and checks what shows: sprites stacked in a
 * fixed order, sprites resized with their picture or hidden, and score text on an opaque box. It
 * also checks that the title box covers everything. find scans part of a frame for one colour and
 * reports how many pixels match, where they centre and their first row, and the title checks use
 * this to locate text. The last test plays a game to its end through Session and compares the
 * presented frame with the start.
 */
#include <array>
#include <cstdint>
#include <string>

#include "core/session.h"
#include "scene_fixture.h"

namespace novaferry {
namespace {

constexpr std::uint32_t orange = 0xFF8000;
constexpr std::uint32_t darkOrange = 0xC04000;
constexpr std::uint32_t white = 0xFFFFFF;

// Holds the count of matching pixels, their mean position (0 while count is 0), and the first row
// they appear on, which is -1 when none match.
struct Found {
  int count = 0;
  double meanX = 0;
  double meanY = 0;
  int topRow = -1;
};

// Where `colour` shows within rows top..bottom and columns left..right of the
// frame; `lit` stands for any colour but black.
constexpr std::uint32_t lit = 0x1000000;

// Rows are scanned top to bottom, so the first match sets topRow. With colour set to lit, any
// non-zero pixel counts; lit lies above 0xFFFFFF, apart from every 0xRRGGBB constant here.
Found find(const Pixels& frame, std::uint32_t colour, int top, int bottom, int left = 0,
           int right = clientWidth - 1) {
  Found found;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const std::uint32_t pixel = frame.at(x, y);
      if (colour == lit ? pixel != 0 : pixel == colour) {
        if (found.count == 0) {
          found.topRow = y;
        }
        ++found.count;
        found.meanX += x;
        found.meanY += y;
      }
    }
  }
  if (found.count > 0) {
    found.meanX /= found.count;
    found.meanY /= found.count;
  }
  return found;
}

struct SpriteRef {
  SpriteArray array;
  int index;
  int source;  // the picture it shows
};

class CompositionTest : public SceneTest {
 protected:
  // The title box hides every client pixel while it is visible, so these tests turn it off first.
  CompositionTest() { form.setTitleVisible(false); }

  void place(const SpriteRef& sprite, int x, int y) {
    form.setSpritePicture(sprite.array, sprite.index, sprite.source);
    form.moveSprite(sprite.array, sprite.index, x, y);
  }
};

// Maps a sprite's source number to the picture it shows. jiki counts on from jiki1, so source 2
// gives the picture after it. teki shows teki2 for 2 and teki3 otherwise. hito shows hito4 for 4
// and hito5 otherwise.
Picture shownPicture(const SpriteRef& s) {
  switch (s.array) {
    case SpriteArray::jiki:
      return static_cast<Picture>(static_cast<int>(Picture::jiki1) + s.source - 1);
    case SpriteArray::teki:
      return s.source == 2 ? Picture::teki2 : Picture::teki3;
    case SpriteArray::hito:
      break;
  }
  return s.source == 4 ? Picture::hito4 : Picture::hito5;
}

TEST_F(CompositionTest, ShowsOnlyTheBackgroundWhileTheSpritesWaitOutOfSight) {
  // The eight picture sources stand visible below the client area from the
  // start, and so do the seven active sprites before the first tick.
  EXPECT_EQ(differences(frame(), pictureOf(Picture::background)), 0);
}

// Each sprite against the one just behind it, front to back: hito(3), hito(2),
// hito(1), hito(0), teki(1), teki(0), jiki(0).
TEST_F(CompositionTest, OverlappingSpritesStackInDesignOrder) {
  const std::array<SpriteRef, 7> frontToBack{{
      {SpriteArray::hito, 3, 4},
      {SpriteArray::hito, 2, 5},
      {SpriteArray::hito, 1, 4},
      {SpriteArray::hito, 0, 5},
      {SpriteArray::teki, 1, 2},
      {SpriteArray::teki, 0, 3},
      {SpriteArray::jiki, 0, 2},
  }};
  // For each neighbouring pair, the back sprite sits at (200, 150) and the front one 3 right and 1
  // down. Only pixels where the two pictures differ can tell which is in front, and each of those
  // must show the front picture.
  for (std::size_t i = 0; i + 1 < frontToBack.size(); ++i) {
    const SpriteRef& front = frontToBack[i];
    const SpriteRef& back = frontToBack[i + 1];
    SCOPED_TRACE("pair " + std::to_string(i));
    place(back, 200, 150);
    place(front, 203, 151);
    const Pixels shown = frame();
    const Pixels frontPicture = pictureOf(shownPicture(front));
    const Pixels backPicture = pictureOf(shownPicture(back));
    int telling = 0;
    for (int y = 0; y < frontPicture.height; ++y) {
      for (int x = 0; x < frontPicture.width; ++x) {
        const int bx = x + 3;
        const int by = y + 1;
        if (bx >= backPicture.width || by >= backPicture.height ||
            frontPicture.at(x, y) == backPicture.at(bx, by)) {
          continue;
        }
        ++telling;
        ASSERT_EQ(shown.at(203 + x, 151 + y), frontPicture.at(x, y)) << "at " << x << "," << y;
      }
    }
    // Guards against a pair whose overlapping pictures agree everywhere, which would prove
    // nothing.
    EXPECT_GT(telling, 0);
    // Row 500 is below the 350-row client area, so the next pair starts over a clean background.
    form.moveSprite(back.array, back.index, 0, 500);
    form.moveSprite(front.array, front.index, 0, 500);
  }
}

TEST_F(CompositionTest, ASpriteTakesTheSizeOfItsNewPictureAndAHiddenOneIsNotDrawn) {
  const Pixels background = pictureOf(Picture::background);
  place({SpriteArray::hito, 0, 4}, 100, 100);
  Pixels shown = frame();
  EXPECT_EQ(shown.at(107, 116), pictureOf(Picture::hito4).at(7, 16));
  EXPECT_EQ(shown.at(108, 100), background.at(108, 100));

  form.setSpriteVisible(SpriteArray::hito, 0, false);
  EXPECT_EQ(differences(frame(), background), 0);
}

TEST_F(CompositionTest, ANewScoreCoversTheOldOneOnAnOpaqueBlackBox) {
  form.setPen(0, 0);
  form.print("SCORE 18");
  form.print("SCORE 19");
  const Pixels overprinted = frame();

  // A fresh form shows only the last score, so overprinting must leave nothing of SCORE 18 behind.
  Form1 fresh(builtInPictures().pixels(), carriedGlyphs());
  fresh.setTitleVisible(false);
  fresh.setPen(0, 0);
  fresh.print("SCORE 19");
  EXPECT_EQ(differences(overprinted, pixelsOf(fresh.wholeFrame())), 0);

  // White letters, grey edges, and black wherever the box shows between them.
  int bright = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 40; ++x) {
      const std::uint32_t pixel = overprinted.at(x, y);
      // In every pixel of the 40 x 12 corner, the red byte must equal the blue byte, as it does in
      // white, grey and black. bright counts the near-white letter pixels.
      ASSERT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF) << "at " << x << "," << y;
      bright += (pixel & 0xFF) > 0xC0;
    }
  }
  EXPECT_GT(bright, 20);
}

TEST_F(CompositionTest, HidingTheTitleBoxClearsTheScoreOfTheLastGame) {
  form.setPen(0, 0);
  form.print("SCORE 12");
  form.setTitleVisible(true);
  form.drawTitleScreen();
  // SCORE 0 is shorter than SCORE 12, so any leftover digit of the old score would differ from the
  // fresh form.
  form.setTitleVisible(false);
  form.setPen(0, 0);
  form.print("SCORE 0");

  Form1 fresh(builtInPictures().pixels(), carriedGlyphs());
  fresh.setTitleVisible(false);
  fresh.setPen(0, 0);
  fresh.print("SCORE 0");
  EXPECT_EQ(differences(frame(), pixelsOf(fresh.wholeFrame())), 0);
}

TEST_F(CompositionTest, TheTitleBoxCoversEveryClientPixel) {
  form.drawTitleScreen();
  form.setTitleVisible(true);
  const Pixels titleOnly = frame();

  form.setPen(0, 0);
  form.print("SCORE 7");
  place({SpriteArray::jiki, 0, 1}, 0, 0);
  // Puts sprites in all four corners, plus a printed score; none of them may show through the
  // title.
  place({SpriteArray::teki, 0, 2}, 468, 318);
  place({SpriteArray::teki, 1, 3}, 468, 0);
  place({SpriteArray::hito, 3, 5}, 0, 333);
  EXPECT_EQ(differences(frame(), titleOnly), 0);
  for (const auto& [x, y] :
       std::array<std::pair<int, int>, 4>{{{0, 0}, {499, 0}, {0, 349}, {499, 349}}}) {
    EXPECT_EQ(titleOnly.at(x, y), 0u) << x << "," << y;
  }
}

TEST_F(CompositionTest, TheTitleWordIsOrangeOverItsDarkShadowAndTheHelpIsWhite) {
  form.drawTitleScreen();
  form.setTitleVisible(true);
  const Pixels shown = frame();

  // The box stands at (-1, -1): its pen (60, 30) is the window's (59, 29).
  const Found face = find(shown, orange, 29, 110);
  const Found shadow = find(shown, darkOrange, 29, 110);
  EXPECT_GT(face.count, 1000);
  EXPECT_GT(shadow.count, 200);
  // The shadow is printed 3 pixels right of and below the face, so its centre lies right of and
  // below the face's centre.
  EXPECT_GT(shadow.meanX, face.meanX);
  EXPECT_GT(shadow.meanY, face.meanY);
  EXPECT_EQ(find(shown, orange, 111, 349).count, 0);

  std::array<int, 4> helpTops{};
  for (int line = 0; line < 4; ++line) {
    // The help pens are at y 120, 150, 180 and 210 in the box, which is one row higher in the
    // window, so each line is searched from 119 + 30 x line.
    const int top = 119 + 30 * line;
    EXPECT_GT(find(shown, white, top, top + 24).count, 20) << "help line " << line;
    // Every line begins with the same corner bracket.
    helpTops[static_cast<std::size_t>(line)] = find(shown, lit, top, top + 24, 159, 166).topRow;
  }
  // The brackets' top rows must keep the pens' 30-row spacing.
  EXPECT_EQ(helpTops[1] - helpTops[0], 30);
  EXPECT_EQ(helpTops[2] - helpTops[1], 30);
  EXPECT_EQ(helpTops[3] - helpTops[2], 30);
  EXPECT_GT(find(shown, white, 249, 280).count, 20) << "the prompt";
  EXPECT_GT(find(shown, white, 299, 330).count, 20) << "the credit line";
  EXPECT_EQ(find(shown, white, 0, 28).count + find(shown, white, 335, 349).count, 0);
}

TEST_F(CompositionTest, AfterAGameOverTheTitleScreenIsTheOneOfTheStart) {
  form.setTitleVisible(true);
  Session session(form);
  session.game().Form_Load();
  const Pixels atStart = frame();

  session.keyDown(32, 0);
  for (int i = 0; i < 10; ++i) {
    session.game().Timer1_Timer();
  }
  ASSERT_GT(differences(frame(), atStart), 0);

  // Cab 0 waits right where the taxi flies next.
  GameState& s = session.game().state();
  // Putting cab 0 five pixels left of the taxi, with no speed, makes the next firing end the game.
  s.tekiX[0] = s.jikiX - 5;
  s.tekiY[0] = s.jikiY;
  s.tekiDX[0] = 0;
  s.tekiMode[0] = 0;
  session.game().Timer1_Timer();

  ASSERT_TRUE(form.boxOpen());
  EXPECT_FALSE(form.timers().running(TimerId::Timer1));
  // Closing the box must bring back exactly the title screen shown at load.
  session.keyDown(13, 0);
  EXPECT_EQ(differences(presented(), atStart), 0);
}

}  // namespace
}  // namespace novaferry

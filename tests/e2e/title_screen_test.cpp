#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/session.h"
#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

struct Box {
  int left;
  int top;
  int right;  // inclusive
  int bottom;
};

// Where the title screen's texts may fall, with room for any face.
constexpr Box titleWordArea{55, 25, 480, 115};
constexpr std::array<Box, 4> textAreas{{
    titleWordArea,
    {155, 115, 480, 240},  // the four key-help lines
    {115, 245, 480, 290},  // the prompt
    {85, 295, 480, 340},   // the credit line
}};

bool inside(const Box& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The top-left corner of what is drawn in `box`, and how many pixels of
// `colour` it has.
struct Ink {
  int left = INT_MAX;
  int top = INT_MAX;
  int count = 0;
  double meanX = 0;
  double meanY = 0;
};

Ink inkIn(const Frame& frame, const Box& box, Rgb colour) {
  Ink ink;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const Rgb pixel = frame.at(x, y);
      if (pixel != colour::black) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
      }
      if (pixel == colour) {
        ++ink.count;
        ink.meanX += x;
        ink.meanY += y;
      }
    }
  }
  if (ink.count > 0) {
    ink.meanX /= ink.count;
    ink.meanY /= ink.count;
  }
  return ink;
}

TEST_F(GameOnScreen, BlackBoxCoversTheWholeClientAreaAroundTheTexts) {
  int lit = 0;
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      const bool text = std::any_of(textAreas.begin(), textAreas.end(),
                                    [&](const Box& box) { return inside(box, x, y); });
      lit += !text && titleAtStart_.at(x, y) != colour::black ? 1 : 0;
    }
  }
  EXPECT_EQ(lit, 0) << "pixels of the playfield show around the title box";
}

TEST_F(GameOnScreen, TitleWordIsOrangeAtItsPenWithTheDarkShadowBelowRight) {
  const Ink face = inkIn(titleAtStart_, titleWordArea, colour::titleFace);
  const Ink shadow = inkIn(titleAtStart_, titleWordArea, colour::titleShadow);
  EXPECT_GT(face.count, 1500);
  EXPECT_GT(shadow.count, 100);
  // The face is drawn last, over the shadow 3 pixels further down and right,
  // so what shows of the shadow lies below and right of the face.
  EXPECT_GT(shadow.meanX, face.meanX);
  EXPECT_GT(shadow.meanY, face.meanY);
  EXPECT_GE(face.left, 58);
  EXPECT_LE(face.left, 75);
  EXPECT_GE(face.top, 30);
  EXPECT_LE(face.top, 50);
}

TEST_F(GameOnScreen, HelpPromptAndCreditLinesAreWhiteAtTheirPens) {
  struct Line {
    const char* what;
    int penX;
    int penY;
    int lineHeight;
  };
  const std::array<Line, 6> lines{{
      {"up", 160, 120, 28},
      {"down", 160, 150, 28},
      {"left", 160, 180, 28},
      {"right", 160, 210, 28},
      {"push any key to start", 120, 250, 38},
      {"credit", 90, 300, 38},
  }};
  for (const Line& line : lines) {
    SCOPED_TRACE(line.what);
    const Ink ink =
        inkIn(titleAtStart_, {0, line.penY, clientWidth - 1, line.penY + line.lineHeight - 1},
              colour::white);
    EXPECT_GT(ink.count, 40);
    EXPECT_GE(ink.left, line.penX - 1);
    EXPECT_LE(ink.left, line.penX + 12);
    EXPECT_GE(ink.top, line.penY);
    EXPECT_LE(ink.top, line.penY + 12);
  }
}

// The window shows the frame the core composes, pixel for pixel, whatever
// fonts the machine has: the game prints only the glyphs it carries.
TEST(TitleScreenOnScreen, IsTheCoresFrameWhateverFontsAreInstalled) {
  const PictureStore pictures;
  Form1 form(pictures.pixels(), carriedGlyphs());
  Session session(form);
  session.game().Form_Load();
  form.present();
  Frame expected{clientWidth, clientHeight, {}};
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      expected.pixels.push_back(form.frame().row(y)[x] & 0xFFFFFF);
    }
  }
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("novaferry-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch / "none");
  // No font at all, then each family a desktop may prefer for sans-serif.
  std::vector<std::string> folders{(scratch / "none").string()};
  for (const char* folder :
       {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/urw-base35",
        "/usr/share/fonts/truetype/noto", "/usr/share/fonts"}) {
    if (std::filesystem::is_directory(folder)) {
      folders.emplace_back(folder);
    }
  }
  for (std::size_t i = 0; i < folders.size(); ++i) {
    SCOPED_TRACE(folders[i]);
    const std::filesystem::path config = scratch / ("fonts" + std::to_string(i) + ".conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folders[i]
                          << "</dir><cachedir>" << (scratch / "cache").string()
                          << "</cachedir></fontconfig>\n";
    ProgramOnScreen game({"/usr/bin/env", "FONTCONFIG_FILE=" + config.string(), NOVAFERRY_BINARY},
                         gameCaption, Desktop{});
    const std::optional<Frame> shown =
        game.waitForFrame([&](const Frame& frame) { return frame == expected; }, startTimeout);
    const std::optional<Frame> last = game.capture();
    ASSERT_TRUE(last);
    EXPECT_TRUE(shown) << differingPixels(*last, expected) << " pixels differ";
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace novaferry::e2e

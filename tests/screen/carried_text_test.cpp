// The text the game carries looks exactly as the desktop drew it before it
// carried its own glyphs, when it drew with SDL2_ttf from VL Gothic: the
// title box's texts blended over it, the score on an opaque black box.
#include <SDL.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <string>

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "core/picture_box.h"
#include "core/printed_text.h"
#include "core/title_screen.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

// Deleter that lets Font close its face with TTF_CloseFont when the pointer goes out of scope, so
// the font print opens for each line is closed once that line is rendered.
struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

// Opens NOVAFERRY_FONT at `points`, scaled by dotsPerInch both across and down. A failed open is
// only a non-fatal failure carrying SDL2_ttf's message.
Font openFont(int points, bool bold, bool italic) {
  Font font(TTF_OpenFontDPI(NOVAFERRY_FONT, points, dotsPerInch, dotsPerInch));
  EXPECT_TRUE(font) << TTF_GetError();
  // The style flags are ORed together, so plain text gets 0 and bold italic gets both bits.
  TTF_SetFontStyle(font.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  return font;
}

// Alpha is fixed at 255, so every colour passed to SDL2_ttf is fully opaque.
SDL_Color sdlColour(Colour c) {
  return SDL_Color{redOf(c), greenOf(c), blueOf(c), 255};
}

// The title box as the desktop kept it: an SDL surface that SDL2_ttf's
// blended lines are blitted onto.
class SdlTtfBox final : public PictureBox {
 public:
  void setHeight(int height) override { height_ = height; }
  void setWidth(int width) override { width_ = width; }
  void move(int, int) override {}
  // The canvas is recreated here at the current width_ and height_, so setWidth and setHeight must
  // come first. Anything printed earlier is lost.
  void setBackColour(Colour colour) override {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(canvas_.get(), nullptr,
                 SDL_MapRGB(canvas_->format, redOf(colour), greenOf(colour), blueOf(colour)));
  }
  void setForeColour(Colour colour) override { fore_ = colour; }
  void setFontSize(int points) override { points_ = points; }
  void setBold(bool bold) override { bold_ = bold; }
  void setItalic(bool italic) override { italic_ = italic; }
  void setPen(int x, int y) override { pen_ = SDL_Point{x, y}; }
  // Each line opens a fresh face at the current size and style, renders it blended over
  // transparency, and blits it at the pen. The pen is not advanced, and the blit uses only the
  // rect's x and y.
  void print(std::string_view text) override {
    const Font font = openFont(points_, bold_, italic_);
    const Surface line(
        TTF_RenderUTF8_Blended(font.get(), std::string(text).c_str(), sdlColour(fore_)));
    SDL_Rect at{pen_.x, pen_.y, 0, 0};
    SDL_BlitSurface(line.get(), nullptr, canvas_.get(), &at);
  }

  SDL_Surface* canvas() const { return canvas_.get(); }

 private:
  int width_ = 0;
  int height_ = 0;
  Colour fore_ = 0;
  int points_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  SDL_Point pen_{};
  Surface canvas_;
};

// SDL2_ttf is started once for the whole suite. The form is built from the picture pixels and
// carried glyphs alone, so it draws without SDL2_ttf.
class CarriedTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  PictureStore pictures;
  Form1 form{pictures.pixels(), carriedGlyphs()};
};

// The same title screen is drawn twice, once through SDL2_ttf onto the box and once by the form,
// and the two are compared pixel by pixel.
TEST_F(CarriedTextTest, TheTitleScreenIsWhatSdl2TtfDrew) {
  SdlTtfBox before;
  drawTitleScreen(before);
  form.drawTitleScreen();
  const Pixels expected = pixelsOf(before.canvas());
  const Pixels got = pixelsOf(form.title().canvas());
  EXPECT_EQ(differences(got, expected), 0);
  // Not only black: every text is there.
  EXPECT_GT(std::count_if(expected.rgb.begin(), expected.rgb.end(),
                          [](std::uint32_t p) { return p != 0; }),
            10000);
}

// The expected frame is built by copying the background into an RGB888 surface and blitting a
// shaded line, white on an opaque black box, at the top-left corner. The scores run from one digit
// up to 2147483647, the largest int.
TEST_F(CarriedTextTest, TheScoreIsWhatSdl2TtfDrewOnItsBox) {
  const Font font = openFont(windowFace.points, false, false);
  const PixelPicture& background = pictures.pixels()[static_cast<std::size_t>(Picture::background)];
  form.setTitleVisible(false);
  for (const int score : {0, 7, 18, 406, 2147483647}) {
    const std::string text = "SCORE " + std::to_string(score);
    Surface copy(
        SDL_CreateRGBSurfaceWithFormat(0, clientWidth, clientHeight, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < clientHeight; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
      for (int x = 0; x < clientWidth; ++x) {
        row[x] = background.at(x, y);
      }
    }
    const Surface line(
        TTF_RenderUTF8_Shaded(font.get(), text.c_str(), sdlColour(white), sdlColour(black)));
    SDL_Rect at{0, 0, 0, 0};
    SDL_BlitSurface(line.get(), nullptr, copy.get(), &at);

    // The pen is set back to 0,0 before each score, so every print lands where the expected line
    // was blitted.
    form.setPen(0, 0);
    form.print(text);
    EXPECT_EQ(differences(pixelsOf(form.wholeFrame()), pixelsOf(copy.get())), 0) << text;
  }
  // Across all five scores, the form reports no character it lacked a glyph for.
  EXPECT_EQ(form.missingCharacters(), 0);
}

}  // namespace
}  // namespace novaferry

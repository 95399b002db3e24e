// The window's layer keeps only the part of the window that text was printed
// on; what it shows must be what a whole copy of the window would show.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "screen/window_layer.h"
#include "tests/screen/screen_fixture.h"

namespace novaferry {
namespace {

struct Print {
  int x;
  int y;
  std::string text;
};
struct Repaint {
  SDL_Rect area;
};

// The layer as a whole window-sized canvas: every print drawn into it, every
// repaint copying the background back.
class WholeLayer {
 public:
  explicit WholeLayer(TTF_Font* font) : font_(font) {
    canvas_.draw(background_.get(), nullptr, 0, 0);
  }
  void apply(const Print& p) {
    const Surface text(
        TTF_RenderUTF8_Shaded(font_, p.text.c_str(), toSdlColor(white), toSdlColor(black)));
    canvas_.draw(text.get(), nullptr, p.x, p.y);
  }
  void apply(const Repaint& r) { canvas_.draw(background_.get(), &r.area, r.area.x, r.area.y); }
  Pixels pixels() const { return pixelsOf(canvas_.surface()); }

 private:
  TTF_Font* font_;
  Surface background_ = loadPicture(Picture::background);
  Canvas canvas_{clientWidth, clientHeight, black};
};

Pixels shown(const WindowLayer& layer) {
  Canvas picture(clientWidth, clientHeight, rgb(0x123456));
  layer.drawOnto(picture.surface(), SDL_Rect{0, 0, clientWidth, clientHeight});
  return pixelsOf(picture.surface());
}

class WindowLayerTest : public ScreenTest {};

TEST_F(WindowLayerTest, ShowsWhatAWholeCopyOfTheWindowWouldAfterEveryStep) {
  using Step = std::variant<Print, Repaint>;
  const Step steps[] = {
      Print{0, 0, "SCORE 40"},         Print{0, 0, "SCORE 1200"},  // over the last, longer
      Print{300, 200, "far away"},      // the kept part grows to hold both
      Print{470, 340, "half outside"},  // cut at the window's corner
      Repaint{{20, 5, 100, 100}},       // across a text
      Print{-10, -5, "from outside"},   // starting off the window
      Repaint{{-1, -1, 502, 352}},      // everything: nothing is kept
      Print{120, 160, "SCORE 0"},      Repaint{{400, 0, 100, 100}},  // where no text is
  };
  TTF_Font* font = fonts().windowFont();
  WindowLayer layer(loadPicture(Picture::background));
  WholeLayer whole(font);
  for (const Step& step : steps) {
    std::visit(
        [&](const auto& s) {
          whole.apply(s);
          if constexpr (std::is_same_v<std::decay_t<decltype(s)>, Print>) {
            layer.setPen(s.x, s.y);
            layer.print(font, s.text);
          } else {
            layer.repaint(s.area);
          }
        },
        step);
    EXPECT_EQ(differences(shown(layer), whole.pixels()), 0) << "after step " << &step - steps;
  }
}

}  // namespace
}  // namespace novaferry

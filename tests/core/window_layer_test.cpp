// The window's layer keeps only the part of the window that text was printed
// on; what it shows must be what a whole copy of the window would show.
#include "core/window_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/printed_text.h"
#include "core/title_box.h"
#include "scene_fixture.h"

namespace novaferry {
namespace {

struct Print {
  int x;
  int y;
  std::string text;
};
struct Repaint {
  Rect area;
};

const PixelPicture& background() {
  return builtInPictures().pixels()[static_cast<std::size_t>(Picture::background)];
}

// The layer as a whole window-sized canvas: every print drawn into it, every
// repaint copying the background back.
class WholeLayer {
 public:
  WholeLayer() { canvas_.draw(background(), clientArea, 0, 0); }
  void apply(const Print& p) {
    canvas_.shade(layout_.lay(faceOf(carriedGlyphs(), windowFace), p.text), p.x, p.y, white, black);
  }
  void apply(const Repaint& r) { canvas_.draw(background(), r.area, r.area.x, r.area.y); }
  Pixels pixels() const { return pixelsOf(canvas_); }

 private:
  Canvas canvas_{clientWidth, clientHeight, black};
  LineLayout layout_;
};

Pixels shown(const WindowLayer& layer) {
  Canvas picture(clientWidth, clientHeight, rgb(0x123456));
  layer.drawOnto(picture, clientArea);
  return pixelsOf(picture);
}

TEST(WindowLayer, ShowsWhatAWholeCopyOfTheWindowWouldAfterEveryStep) {
  using Step = std::variant<Print, Repaint>;
  const Step steps[] = {
      Print{0, 0, "SCORE 40"},        Print{0, 0, "SCORE 1200"},  // over the last, longer
      Print{300, 200, "SCORE 9"},      // the kept part grows to hold both
      Print{470, 340, "SCORE 12345"},  // cut at the window's corner
      Repaint{{20, 5, 100, 100}},      // across a text
      Print{-10, -5, "SCORE 77"},      // starting off the window
      Repaint{{-1, -1, 502, 352}},     // everything: nothing is kept
      Print{120, 160, "SCORE 0"},     Repaint{{400, 0, 100, 100}},  // where no text is
  };
  WindowLayer layer(background(), faceOf(carriedGlyphs(), windowFace));
  WholeLayer whole;
  for (const Step& step : steps) {
    std::visit(
        [&](const auto& s) {
          whole.apply(s);
          if constexpr (std::is_same_v<std::decay_t<decltype(s)>, Print>) {
            layer.setPen(s.x, s.y);
            layer.print(s.text);
          } else {
            layer.repaint(s.area);
          }
        },
        step);
    EXPECT_EQ(differences(shown(layer), whole.pixels()), 0) << "after step " << &step - steps;
  }
  EXPECT_EQ(layer.missingCharacters(), 0);
}

}  // namespace
}  // namespace novaferry

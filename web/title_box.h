#pragma once

#include <string_view>

#include "core/picture_box_base.h"

namespace novaferry {

// The picture box `title` on an off-screen canvas of the page, which keeps
// what is drawn on it while the box is hidden. It has no border: the canvas
// fills the box.
class TitleBox final : public PictureBoxBase {
 public:
  TitleBox();

  // Only the glyphs are drawn; the canvas shows between them.
  void print(std::string_view text) override;

 private:
  void resizeCanvas(int width, int height, Colour backColour) override;
  void fillCanvas(Colour colour) override;
};

}  // namespace novaferry

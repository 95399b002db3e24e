#pragma once

#include <string_view>

#include "core/picture_box_base.h"
#include "screen/canvas.h"
#include "screen/colour.h"
#include "screen/font_book.h"

namespace novaferry {

// The picture box `title`: a child area over everything on the window, with
// its own canvas that keeps what is drawn on it while the box is hidden, its
// own pen, font and colours. It has no border: the canvas fills the box.
class TitleBox final : public PictureBoxBase {
 public:
  TitleBox(const Rect& created, Colour foreColour, FontBook& fonts);

  // Only the glyphs are drawn; the canvas shows between them.
  void print(std::string_view text) override;

  SDL_Rect sdlArea() const { return toSdlRect(area()); }
  SDL_Surface* surface() const { return canvas_.surface(); }

 private:
  void resizeCanvas(int width, int height, Colour backColour) override;
  void fillCanvas(Colour colour) override;

  FontBook& fonts_;
  Canvas canvas_;
};

}  // namespace novaferry

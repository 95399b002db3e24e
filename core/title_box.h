#pragma once

#include <string_view>

#include "core/canvas.h"
#include "core/glyphs.h"
#include "core/picture_box_base.h"
#include "core/text.h"

namespace novaferry {

// The picture box `title`: a child area over everything on the window, with
// its own canvas that keeps what is drawn on it while the box is hidden, its
// own pen, font and colours. It has no border: the canvas fills the box.
class TitleBox final : public PictureBoxBase {
 public:
  TitleBox(const Rect& created, Colour foreColour, GlyphTable glyphs);

  // Only the glyphs are drawn; the canvas shows between them.
  void print(std::string_view text) override;

  const Canvas& canvas() const { return canvas_; }
  // How many characters printed here their face lacks.
  int missingCharacters() const { return layout_.missing(); }

 private:
  void resizeCanvas(int width, int height, Colour backColour) override;
  void fillCanvas(Colour colour) override;

  GlyphTable glyphs_;
  Canvas canvas_;
  LineLayout layout_;
};

// The face of `style` in `glyphs`, or, when there is none, a face of its size
// that lacks every character.
GlyphFace faceOf(GlyphTable glyphs, const FaceStyle& style);

}  // namespace novaferry

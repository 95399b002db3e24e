#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"
#include "core/glyphs.h"
#include "core/pixels.h"
#include "core/rect.h"
#include "core/text.h"

namespace novaferry {

// The window's own layer, behind every sprite: the background picture and the
// text printed on the window, white on an opaque black box in the window's font.
class WindowLayer {
 public:
  WindowLayer(const PixelPicture& background, const GlyphFace& font);

  void setPen(int x, int y);
  // Returns the part of the layer that changed: none when the same text is
  // printed at the same pen again.
  Rect print(std::string_view text);
  // The window repaints `area` from its background picture: text printed there is gone.
  void repaint(const Rect& area);
  // Draws `area` of the layer into `frame`, at the same place.
  void drawOnto(Canvas& frame, const Rect& area) const;

  // How many characters printed here the font lacks.
  int missingCharacters() const { return layout_.missing(); }

 private:
  void makeRoomFor(const Rect& area);

  PixelPicture background_;
  GlyphFace font_;
  LineLayout layout_;
  // What was printed, on a copy of the background just large enough for it:
  // the text is small, the window large. Its area is empty while nothing
  // shows. The spare canvas is where it grows into: both keep their room.
  Canvas printedText_;
  Canvas spare_;
  Rect printedArea_{};
  int penX_ = 0;
  int penY_ = 0;
  int printedX_ = -1;
  int printedY_ = -1;
  std::string printed_;
};

}  // namespace novaferry

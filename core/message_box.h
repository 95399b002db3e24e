#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"
#include "core/glyphs.h"
#include "core/rect.h"
#include "core/text.h"

namespace novaferry {

// The game-over box as the game draws it, centred over the playfield: a title
// bar with the box's title, the prompt, and one OK button. It is part of the
// frame, so it is whole at every size the playfield is shown at.
class MessageBox {
 public:
  explicit MessageBox(GlyphTable glyphs);

  void open(std::string_view prompt, std::string_view title);
  void close() { open_ = false; }
  bool isOpen() const { return open_; }

  // Where the box shows, and its button, in playfield pixels.
  const Rect& area() const { return area_; }
  const Rect& button() const { return button_; }

  // Draws the box into `frame`.
  void draw(Canvas& frame);
  // How many characters of its texts the faces lack.
  int missingCharacters() const { return layout_.missing(); }

 private:
  GlyphTable glyphs_;
  LineLayout layout_;
  std::string prompt_;
  std::string title_;
  Rect area_{};
  Rect button_{};
  bool open_ = false;
};

}  // namespace novaferry

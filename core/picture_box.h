#pragma once

#include <string_view>

#include "core/colour.h"

namespace novaferry {

// What the title screen draws with: a picture box with its own pen, font and
// colours, and a drawing that stays while the box is hidden.
class PictureBox {
 public:
  virtual ~PictureBox() = default;

  virtual void setHeight(int height) = 0;
  virtual void setWidth(int width) = 0;
  virtual void move(int left, int top) = 0;
  // Clears the drawing to the new colour.
  virtual void setBackColour(Colour colour) = 0;
  virtual void setForeColour(Colour colour) = 0;
  // Points at 96 dots per inch.
  virtual void setFontSize(int points) = 0;
  virtual void setBold(bool bold) = 0;
  virtual void setItalic(bool italic) = 0;
  virtual void setPen(int x, int y) = 0;
  // One line, top-left corner at the pen; only the glyphs are drawn.
  virtual void print(std::string_view text) = 0;
};

}  // namespace novaferry

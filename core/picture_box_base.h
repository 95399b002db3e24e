#pragma once

#include "core/form1_design.h"
#include "core/picture_box.h"

namespace novaferry {

// What a picture box keeps besides its drawing: its place and size on the
// window, its pen, font and colours, and whether it shows. The box that
// derives from it owns the canvas: it draws the text and keeps the drawing.
class PictureBoxBase : public PictureBox {
 public:
  PictureBoxBase(const Rect& created, Colour backColour, Colour foreColour, int points)
      : area_(created), backColour_(backColour), foreColour_(foreColour), points_(points) {}

  void setHeight(int height) final { resize(area_.w, height); }
  void setWidth(int width) final { resize(width, area_.h); }
  void move(int left, int top) final {
    area_.x = left;
    area_.y = top;
  }
  void setBackColour(Colour colour) final {
    backColour_ = colour;
    fillCanvas(colour);
  }
  void setForeColour(Colour colour) final { foreColour_ = colour; }
  void setFontSize(int points) final { points_ = points; }
  void setBold(bool bold) final { bold_ = bold; }
  void setItalic(bool italic) final { italic_ = italic; }
  void setPen(int x, int y) final {
    penX_ = x;
    penY_ = y;
  }
  void setVisible(bool visible) { visible_ = visible; }

  bool visible() const { return visible_; }
  // Position and size on the window.
  const Rect& area() const { return area_; }

 protected:
  // The canvas at a new size: what it holds stays at the top-left corner, new
  // room shows `backColour`.
  virtual void resizeCanvas(int width, int height, Colour backColour) = 0;
  virtual void fillCanvas(Colour colour) = 0;

  Colour foreColour() const { return foreColour_; }
  int points() const { return points_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  int penX() const { return penX_; }
  int penY() const { return penY_; }

 private:
  void resize(int width, int height) {
    if (width != area_.w || height != area_.h) {
      resizeCanvas(width, height, backColour_);
      area_.w = width;
      area_.h = height;
    }
  }

  Rect area_;
  Colour backColour_;
  Colour foreColour_;
  int points_;
  bool bold_ = false;
  bool italic_ = false;
  int penX_ = 0;
  int penY_ = 0;
  bool visible_ = true;
};

}  // namespace novaferry

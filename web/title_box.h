#pragma once

#include <string_view>

#include "core/form1_design.h"
#include "core/picture_box.h"

namespace novaferry {

// The picture box `title` on an off-screen canvas of the page, which keeps
// what is drawn on it while the box is hidden. It has no border: the canvas
// fills the box.
class TitleBox final : public PictureBox {
 public:
  TitleBox();

  void setHeight(int height) override;
  void setWidth(int width) override;
  void move(int left, int top) override;
  void setBackColour(Colour colour) override;
  void setForeColour(Colour colour) override { foreColour_ = colour; }
  void setFontSize(int points) override { points_ = points; }
  void setBold(bool bold) override { bold_ = bold; }
  void setItalic(bool italic) override { italic_ = italic; }
  void setPen(int x, int y) override {
    penX_ = x;
    penY_ = y;
  }
  // Only the glyphs are drawn; the canvas shows between them.
  void print(std::string_view text) override;
  void setVisible(bool visible) { visible_ = visible; }

  bool visible() const { return visible_; }
  // Position and size on the window.
  const Rect& area() const { return area_; }

 private:
  void resize(int width, int height);

  Rect area_;
  Colour backColour_ = titleBoxBackColour;
  Colour foreColour_ = titleBoxForeColour;
  int points_ = titleBoxFontPoints;
  bool bold_ = false;
  bool italic_ = false;
  int penX_ = 0;
  int penY_ = 0;
  bool visible_ = true;
};

}  // namespace novaferry

#pragma once

#include <string_view>

#include "core/picture_box.h"
#include "screen/canvas.h"
#include "screen/colour.h"
#include "screen/font_book.h"

namespace novaferry {

// The picture box `title`: a child area over everything on the window, with
// its own canvas that keeps what is drawn on it while the box is hidden, its
// own pen, font and colours. It has no border: the canvas fills the box.
class TitleBox final : public PictureBox {
 public:
  TitleBox(const Rect& created, Colour foreColour, FontBook& fonts);

  void setHeight(int height) override;
  void setWidth(int width) override;
  void move(int left, int top) override;
  void setBackColour(Colour colour) override;
  void setForeColour(Colour colour) override { foreColour_ = colour; }
  void setFontSize(int points) override { points_ = points; }
  void setBold(bool bold) override { bold_ = bold; }
  void setItalic(bool italic) override { italic_ = italic; }
  void setPen(int x, int y) override { pen_ = SDL_Point{x, y}; }
  // Only the glyphs are drawn; the canvas shows between them.
  void print(std::string_view text) override;
  void setVisible(bool visible) { visible_ = visible; }

  bool visible() const { return visible_; }
  // Position and size on the window.
  const SDL_Rect& area() const { return area_; }
  SDL_Surface* surface() const { return canvas_.surface(); }

 private:
  void resize(int width, int height);

  FontBook& fonts_;
  SDL_Rect area_;
  Canvas canvas_;
  Colour backColour_;
  Colour foreColour_;
  int points_;
  bool bold_ = false;
  bool italic_ = false;
  SDL_Point pen_{0, 0};
  bool visible_ = true;
};

}  // namespace novaferry

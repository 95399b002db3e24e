#include "screen/title_box.h"

#include <SDL_ttf.h>

#include <string>

#include "assets/pictures.h"

namespace novaferry {

TitleBox::TitleBox(const Rect& created, Colour foreColour, FontBook& fonts)
    : fonts_(fonts),
      area_(toSdlRect(created)),
      canvas_(created.w, created.h, titleBoxBackColour),
      backColour_(titleBoxBackColour),
      foreColour_(foreColour),
      points_(titleBoxFontPoints) {}

void TitleBox::setHeight(int height) {
  resize(area_.w, height);
}

void TitleBox::setWidth(int width) {
  resize(width, area_.h);
}

// The canvas keeps what it holds; new room shows the back colour.
void TitleBox::resize(int width, int height) {
  if (width != area_.w || height != area_.h) {
    canvas_ = canvas_.resized(width, height, backColour_);
    area_.w = width;
    area_.h = height;
  }
}

void TitleBox::move(int left, int top) {
  area_.x = left;
  area_.y = top;
}

void TitleBox::setBackColour(Colour colour) {
  backColour_ = colour;
  canvas_.fill(colour);
}

void TitleBox::print(std::string_view text) {
  const std::string line(text);
  const Surface rendered(TTF_RenderUTF8_Blended(fonts_.titleFont(points_, bold_, italic_),
                                                line.c_str(), toSdlColor(foreColour_)));
  if (rendered) {
    canvas_.draw(rendered.get(), nullptr, pen_.x, pen_.y);
  }
}

}  // namespace novaferry

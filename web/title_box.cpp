#include "web/title_box.h"

#include "web/page.h"

namespace novaferry {

TitleBox::TitleBox() : area_(titleBoxDesign().created) {
  page::makeSurface(page::Surface::titleBox, area_.w, area_.h, backColour_);
}

void TitleBox::setHeight(int height) {
  resize(area_.w, height);
}

void TitleBox::setWidth(int width) {
  resize(width, area_.h);
}

// The canvas keeps what it holds; new room shows the back colour.
void TitleBox::resize(int width, int height) {
  if (width != area_.w || height != area_.h) {
    page::resizeSurface(page::Surface::titleBox, width, height, backColour_);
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
  page::fillSurface(page::Surface::titleBox, colour);
}

void TitleBox::print(std::string_view text) {
  page::drawText(page::Surface::titleBox, text, penX_, penY_,
                 page::TextStyle{points_, bold_, italic_, foreColour_, {}});
}

}  // namespace novaferry

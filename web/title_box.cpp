/*
 * Draws the picture box `title` on the page's off-screen titleBox surface: the constructor makes
 * that surface at the box's size and back colour, and the base class's resizing, filling and
 * printing land on it.
 */
#include "web/title_box.h"

#include "web/page.h"

namespace novaferry {

TitleBox::TitleBox()
    : PictureBoxBase(titleBoxDesign().created, titleBoxBackColour, titleBoxForeColour,
                     titleBoxFontPoints) {
  page::makeSurface(page::Surface::titleBox, area().w, area().h, titleBoxBackColour);
}

void TitleBox::resizeCanvas(int width, int height, Colour backColour) {
  page::resizeSurface(page::Surface::titleBox, width, height, backColour);
}

void TitleBox::fillCanvas(Colour colour) {
  page::fillSurface(page::Surface::titleBox, colour);
}

void TitleBox::print(std::string_view text) {
  page::drawText(page::Surface::titleBox, text, penX(), penY(),
                 page::TextStyle{points(), bold(), italic(), foreColour(), {}});
}

}  // namespace novaferry

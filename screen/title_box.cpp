/*
 * Draws the title box's text onto its own canvas. The base class calls the private resize and fill
 * hooks when the box's size or background changes.
 */
#include "screen/title_box.h"

#include <SDL_ttf.h>

#include <string>

#include "assets/pictures.h"

namespace novaferry {

TitleBox::TitleBox(const Rect& created, Colour foreColour, FontBook& fonts)
    : PictureBoxBase(created, titleBoxBackColour, foreColour, titleBoxFontPoints),
      fonts_(fonts),
      canvas_(created.w, created.h, titleBoxBackColour) {}

void TitleBox::resizeCanvas(int width, int height, Colour backColour) {
  canvas_ = canvas_.resized(width, height, backColour);
}

void TitleBox::fillCanvas(Colour colour) {
  canvas_.fill(colour);
}

void TitleBox::print(std::string_view text) {
  // SDL_ttf takes a NUL-terminated string, which a string_view does not promise.
  const std::string line(text);
  // Renders with the box's current size, bold, italic and colour into a surface with transparent
  // background, then copies it to the canvas at the pen. A failed render draws nothing.
  const Surface rendered(TTF_RenderUTF8_Blended(fonts_.titleFont(points(), bold(), italic()),
                                                line.c_str(), toSdlColor(foreColour())));
  if (rendered) {
    canvas_.draw(rendered.get(), nullptr, penX(), penY());
  }
}

}  // namespace novaferry

#include "screen/title_box.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace novaferry {
namespace {

// A picture box starts in the desktop's button-face grey, in the desktop's
// default font size.
constexpr Colour buttonFace = 0xC0C0C0;
constexpr int defaultPoints = 8;

Surface canvasOf(int width, int height, Colour colour) {
  Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!canvas) {
    throw std::runtime_error(std::string("cannot make the title box's canvas: ") + SDL_GetError());
  }
  const SDL_Color c = toSdlColor(colour);
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, c.r, c.g, c.b));
  return canvas;
}

}  // namespace

TitleBox::TitleBox(const SDL_Rect& created, Colour foreColour, FontBook& fonts)
    : fonts_(fonts),
      area_(created),
      canvas_(canvasOf(created.w, created.h, buttonFace)),
      backColour_(buttonFace),
      foreColour_(foreColour),
      points_(defaultPoints) {}

void TitleBox::setHeight(int height) {
  resize(area_.w, height);
}

void TitleBox::setWidth(int width) {
  resize(width, area_.h);
}

void TitleBox::move(int left, int top) {
  area_.x = left;
  area_.y = top;
}

void TitleBox::setBackColour(Colour colour) {
  backColour_ = colour;
  canvas_ = canvasOf(area_.w, area_.h, colour);
  ++revision_;
}

void TitleBox::print(std::string_view text) {
  const std::string line(text);
  const Surface rendered(TTF_RenderUTF8_Blended(fonts_.titleFont(points_, bold_, italic_),
                                                line.c_str(), toSdlColor(foreColour_)));
  if (rendered) {
    SDL_Rect at{pen_.x, pen_.y, 0, 0};
    SDL_BlitSurface(rendered.get(), nullptr, canvas_.get(), &at);
    ++revision_;
  }
}

// The canvas keeps what it holds; new room shows the back colour.
void TitleBox::resize(int width, int height) {
  Surface grown = canvasOf(width, height, backColour_);
  SDL_BlitSurface(canvas_.get(), nullptr, grown.get(), nullptr);
  canvas_ = std::move(grown);
  area_.w = width;
  area_.h = height;
  ++revision_;
}

}  // namespace novaferry

#include "screen/window_layer.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "screen/colour.h"

namespace novaferry {
namespace {

Surface clientSurface() {
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, clientWidth, clientHeight, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    throw std::runtime_error(std::string("cannot make the window's layer: ") + SDL_GetError());
  }
  return surface;
}

}  // namespace

WindowLayer::WindowLayer(SDL_Surface* background)
    : background_(clientSurface()), pixels_(clientSurface()) {
  SDL_FillRect(background_.get(), nullptr, SDL_MapRGB(background_->format, 0, 0, 0));
  SDL_BlitSurface(background, nullptr, background_.get(), nullptr);
  SDL_BlitSurface(background_.get(), nullptr, pixels_.get(), nullptr);
}

void WindowLayer::setPen(int x, int y) {
  pen_ = SDL_Point{x, y};
}

void WindowLayer::print(TTF_Font* font, std::string_view text) {
  if (pen_.x == printedAt_.x && pen_.y == printedAt_.y && text == printed_) {
    return;
  }
  const std::string line(text);
  const Surface rendered(
      TTF_RenderUTF8_Shaded(font, line.c_str(), toSdlColor(white), toSdlColor(black)));
  if (rendered) {
    SDL_Rect at{pen_.x, pen_.y, 0, 0};
    SDL_BlitSurface(rendered.get(), nullptr, pixels_.get(), &at);
  }
  printedAt_ = pen_;
  printed_ = line;
  ++revision_;
}

void WindowLayer::repaint(const SDL_Rect& area) {
  SDL_Rect to = area;
  SDL_BlitSurface(background_.get(), &area, pixels_.get(), &to);
  printedAt_ = SDL_Point{-1, -1};
  printed_.clear();
  ++revision_;
}

}  // namespace novaferry

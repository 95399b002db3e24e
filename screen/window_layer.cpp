#include "screen/window_layer.h"

#include <string>
#include <utility>

namespace novaferry {

WindowLayer::WindowLayer(Surface background)
    : background_(std::move(background)), canvas_(clientWidth, clientHeight, black) {
  canvas_.draw(background_.get(), nullptr, 0, 0);
}

void WindowLayer::setPen(int x, int y) {
  pen_ = SDL_Point{x, y};
}

SDL_Rect WindowLayer::print(TTF_Font* font, std::string_view text) {
  if (pen_.x == printedAt_.x && pen_.y == printedAt_.y && text == printed_) {
    return SDL_Rect{};
  }
  printed_ = text;
  printedAt_ = pen_;
  const Surface rendered(
      TTF_RenderUTF8_Shaded(font, printed_.c_str(), toSdlColor(white), toSdlColor(black)));
  if (!rendered) {
    return SDL_Rect{};
  }
  canvas_.draw(rendered.get(), nullptr, pen_.x, pen_.y);
  return SDL_Rect{pen_.x, pen_.y, rendered->w, rendered->h};
}

void WindowLayer::repaint(const SDL_Rect& area) {
  canvas_.draw(background_.get(), &area, area.x, area.y);
  printedAt_ = SDL_Point{-1, -1};
  printed_.clear();
}

}  // namespace novaferry

#include "screen/window_layer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace novaferry {
namespace {

// The background picture as kept for repainting: one byte a pixel, as it has
// only a few colours, where the decoded picture takes four.
Surface compactCopy(SDL_Surface* picture) {
  Surface rgb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0));
  Surface indexed(
      SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 8, SDL_PIXELFORMAT_INDEX8));
  if (!rgb || !indexed) {
    throw std::runtime_error(std::string("cannot keep the background picture: ") + SDL_GetError());
  }
  std::vector<Uint32> colours;
  for (int y = 0; y < rgb->h; ++y) {
    const auto* from = reinterpret_cast<const Uint32*>(
        static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch);
    auto* to = static_cast<std::uint8_t*>(indexed->pixels) + y * indexed->pitch;
    for (int x = 0; x < rgb->w; ++x) {
      const Uint32 colour = from[x] & 0xFFFFFF;
      auto found = std::find(colours.begin(), colours.end(), colour);
      if (found == colours.end()) {
        if (colours.size() == 256) {
          return rgb;
        }
        found = colours.insert(colours.end(), colour);
      }
      to[x] = static_cast<std::uint8_t>(found - colours.begin());
    }
  }
  std::vector<SDL_Color> palette;
  for (const Uint32 colour : colours) {
    palette.push_back(SDL_Color{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                                static_cast<Uint8>(colour), SDL_ALPHA_OPAQUE});
  }
  SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0,
                       static_cast<int>(palette.size()));
  return indexed;
}

}  // namespace

WindowLayer::WindowLayer(SDL_Renderer* renderer, Surface background)
    : background_(compactCopy(background.get())),
      canvas_(renderer, clientWidth, clientHeight, black) {
  background.reset();
  canvas_.draw(background_.get(), nullptr, 0, 0);
}

void WindowLayer::setPen(int x, int y) {
  pen_ = SDL_Point{x, y};
}

bool WindowLayer::print(TTF_Font* font, std::string_view text) {
  if (pen_.x == printedAt_.x && pen_.y == printedAt_.y && text == printed_) {
    return false;
  }
  printed_ = text;
  printedAt_ = pen_;
  const Surface rendered(
      TTF_RenderUTF8_Shaded(font, printed_.c_str(), toSdlColor(white), toSdlColor(black)));
  if (rendered) {
    canvas_.draw(rendered.get(), nullptr, pen_.x, pen_.y);
  }
  return true;
}

void WindowLayer::repaint(const SDL_Rect& area) {
  canvas_.draw(background_.get(), &area, area.x, area.y);
  printedAt_ = SDL_Point{-1, -1};
  printed_.clear();
}

}  // namespace novaferry

#include "screen/composition.h"

namespace novaferry {
namespace {

bool coversTheClientArea(const TitleBox& title) {
  constexpr SDL_Rect client{0, 0, clientWidth, clientHeight};
  SDL_Rect covered{};
  return title.visible() && SDL_IntersectRect(&title.area(), &client, &covered) &&
         SDL_RectEquals(&covered, &client);
}

}  // namespace

void compose(SDL_Renderer* renderer, const WindowLayer& layer,
             const std::vector<const SpriteSlot*>& backToFront, const TitleBox& title) {
  // Nothing behind a title box over the whole client area can show.
  if (!coversTheClientArea(title)) {
    SDL_RenderCopy(renderer, layer.texture(), nullptr, nullptr);
    for (const SpriteSlot* sprite : backToFront) {
      if (sprite->visible && sprite->picture != nullptr) {
        SDL_RenderCopy(renderer, sprite->picture->texture.get(), nullptr, &sprite->area);
      }
    }
  }
  if (title.visible()) {
    SDL_RenderCopy(renderer, title.texture(), nullptr, &title.area());
  }
}

}  // namespace novaferry

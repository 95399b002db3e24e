#include "screen/composition.h"

namespace novaferry {

void compose(SDL_Renderer* renderer, const WindowLayer& layer,
             const std::vector<const SpriteSlot*>& backToFront, const TitleBox& title) {
  SDL_RenderCopy(renderer, layer.texture(), nullptr, nullptr);
  for (const SpriteSlot* sprite : backToFront) {
    if (sprite->visible && sprite->picture != nullptr) {
      SDL_RenderCopy(renderer, sprite->picture->texture.get(), nullptr, &sprite->area);
    }
  }
  if (title.visible()) {
    SDL_RenderCopy(renderer, title.texture(), nullptr, &title.area());
  }
}

}  // namespace novaferry

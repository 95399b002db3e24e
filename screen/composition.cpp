/*
 * Redraws one damaged area of the playfield into a picture. Every draw is clipped to that area, so
 * nothing outside it changes. The layer and sprites are skipped when the title box covers the
 * whole area. The title box is drawn last, so it stays on top.
 */
#include "screen/composition.h"

namespace novaferry {
namespace {

// True only when the box is shown and its intersection with the area equals the area itself.
bool covers(const TitleBox& title, const SDL_Rect& area) {
  SDL_Rect covered{};
  const SDL_Rect box = title.sdlArea();
  return title.visible() && SDL_IntersectRect(&box, &area, &covered) &&
         SDL_RectEquals(&covered, &area);
}

void drawAt(SDL_Surface* from, const SDL_Rect& where, SDL_Surface* picture) {
  SDL_Rect at = where;
  SDL_BlitSurface(from, nullptr, picture, &at);
}

}  // namespace

void compose(SDL_Surface* picture, const SDL_Rect& area, const WindowLayer& layer,
             const SpriteSlots& sprites, const SpritePictures& pictures, const TitleBox& title) {
  SDL_SetClipRect(picture, &area);
  // Nothing behind a title box over the whole area can show.
  if (!covers(title, area)) {
    layer.drawOnto(picture, area);
    for (const SpriteSlot* sprite : sprites.backToFront()) {
      const SDL_Rect at = toSdlRect(sprite->area);
      if (sprite->visible && sprite->picture && SDL_HasIntersection(&at, &area)) {
        drawAt(pictures[static_cast<std::size_t>(*sprite->picture)].get(), at, picture);
      }
    }
  }
  const SDL_Rect box = title.sdlArea();
  if (title.visible() && SDL_HasIntersection(&box, &area)) {
    drawAt(title.surface(), box, picture);
  }
  SDL_SetClipRect(picture, nullptr);
}

}  // namespace novaferry

/*
 * Composes each frame with the renderer. The window layer and the title box are uploaded to
 * streaming textures, and each sprite is drawn from its own texture over its area. An upload
 * copies pixels only when the source's revision differs from the one last copied. An unchanged
 * layer or box therefore costs only a render copy.
 */
#include "screen/compositor.h"

#include <stdexcept>
#include <string>

namespace novaferry {
namespace {

TextureHandle streamingTexture(SDL_Renderer* renderer, int width, int height) {
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!texture) {
    throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  }
  return texture;
}

void copyPixels(SDL_Texture* texture, const SDL_Surface& pixels) {
  SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer)
    : renderer_(renderer), layerTexture_(streamingTexture(renderer, clientWidth, clientHeight)) {}

void Compositor::draw(const WindowLayer& layer, const std::vector<const SpriteSlot*>& backToFront,
                      const TitleBox& title) {
  upload(layer);
  SDL_RenderCopy(renderer_, layerTexture_.get(), nullptr, nullptr);
  for (const SpriteSlot* sprite : backToFront) {
    if (sprite->visible && sprite->picture != nullptr) {
      SDL_RenderCopy(renderer_, sprite->picture->texture.get(), nullptr, &sprite->area);
    }
  }
  if (title.visible()) {
    upload(title);
    SDL_RenderCopy(renderer_, titleTexture_.get(), nullptr, &title.area());
  }
}

void Compositor::upload(const WindowLayer& layer) {
  // The stored revision starts empty, so the first draw always copies.
  if (layerRevision_ != layer.revision()) {
    copyPixels(layerTexture_.get(), layer.pixels());
    layerRevision_ = layer.revision();
  }
}

void Compositor::upload(const TitleBox& title) {
  const SDL_Surface& canvas = title.canvas();
  // A new or resized title canvas needs a texture of exactly its size. Clearing the revision
  // forces the copy below, even when the revision number matches the one copied into the old
  // texture.
  if (!titleTexture_ || canvas.w != titleWidth_ || canvas.h != titleHeight_) {
    titleTexture_ = streamingTexture(renderer_, canvas.w, canvas.h);
    titleWidth_ = canvas.w;
    titleHeight_ = canvas.h;
    titleRevision_.reset();
  }
  if (titleRevision_ != title.revision()) {
    copyPixels(titleTexture_.get(), canvas);
    titleRevision_ = title.revision();
  }
}

}  // namespace novaferry

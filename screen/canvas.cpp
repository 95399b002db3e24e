#include "screen/canvas.h"

#include <stdexcept>
#include <string>

namespace novaferry {
namespace {

// The texture's pixels as a surface, for as long as it lives.
class Locked {
 public:
  explicit Locked(SDL_Texture* texture) : texture_(texture) {
    if (SDL_LockTextureToSurface(texture, nullptr, &surface_) != 0) {
      throw std::runtime_error(std::string("cannot draw on the window: ") + SDL_GetError());
    }
  }
  ~Locked() { SDL_UnlockTexture(texture_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Texture* texture_;
  SDL_Surface* surface_ = nullptr;
};

void fillSurface(SDL_Surface* surface, Colour colour) {
  const SDL_Color c = toSdlColor(colour);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, c.r, c.g, c.b));
}

}  // namespace

// Opaque pixels with an alpha channel: SDL copies a frame from them to the
// window several times faster than between two surfaces of the same format,
// which it copies with stores that bypass the cache.
Canvas::Canvas(SDL_Renderer* renderer, int width, int height, Colour colour)
    : renderer_(renderer),
      texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height)) {
  if (!texture_) {
    throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
  }
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  fill(colour);
}

void Canvas::fill(Colour colour) {
  const Locked locked(texture_.get());
  fillSurface(locked.surface(), colour);
}

void Canvas::draw(SDL_Surface* picture, const SDL_Rect* part, int x, int y) {
  const Locked locked(texture_.get());
  SDL_Rect at{x, y, 0, 0};
  SDL_BlitSurface(picture, part, locked.surface(), &at);
}

Canvas Canvas::resized(int width, int height, Colour colour) {
  Canvas grown(renderer_, width, height, colour);
  const Locked from(texture_.get());
  grown.draw(from.surface(), nullptr, 0, 0);
  return grown;
}

}  // namespace novaferry

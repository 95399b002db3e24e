/*
 * Makes surfaces in the window's pixel format and draws onto them, throwing std::runtime_error
 * with SDL's message when SDL cannot make one. opaqueCopyOf turns off blending and the colour key
 * on a converted picture, so drawing it replaces what lies beneath. A Canvas starts filled with
 * one colour and takes pictures through draw.
 */
#include "screen/canvas.h"

#include <stdexcept>
#include <string>

namespace novaferry {

Surface opaqueCopyOf(SDL_Surface* picture) {
  Surface copy(SDL_ConvertSurfaceFormat(picture, windowPixelFormat, 0));
  if (!copy) {
    throw std::runtime_error(std::string("cannot prepare a picture: ") + SDL_GetError());
  }
  SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_NONE);
  SDL_SetColorKey(copy.get(), SDL_FALSE, 0);
  return copy;
}

Canvas::Canvas(int width, int height, Colour colour)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, windowPixelFormat)) {
  if (!surface_) {
    throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
  }
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
  fill(colour);
}

void Canvas::fill(Colour colour) {
  const SDL_Color c = toSdlColor(colour);
  SDL_FillRect(surface_.get(), nullptr, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
}

void Canvas::draw(SDL_Surface* picture, const SDL_Rect* part, int x, int y) {
  SDL_Rect at{x, y, 0, 0};
  SDL_BlitSurface(picture, part, surface_.get(), &at);
}

Canvas Canvas::resized(int width, int height, Colour colour) {
  Canvas grown(width, height, colour);
  // This canvas has its blending turned off, so its pixels replace the fill instead of mixing with
  // it. A smaller size clips what it held at the right and bottom.
  grown.draw(surface_.get(), nullptr, 0, 0);
  return grown;
}

}  // namespace novaferry

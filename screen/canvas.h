#pragma once

#include <SDL.h>

#include "screen/colour.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// A persistent drawing surface that the renderer shows as it is: pictures and
// text are drawn straight into its texture, with no second copy kept.
class Canvas {
 public:
  // Throws std::runtime_error when the texture cannot be made.
  Canvas(SDL_Renderer* renderer, int width, int height, Colour colour);

  void fill(Colour colour);
  // Draws `picture` (or its `part`) with its top-left corner at (x, y), blending
  // where it has an alpha channel.
  void draw(SDL_Surface* picture, const SDL_Rect* part, int x, int y);
  // This canvas at a new size: what it holds stays at the top-left corner,
  // new room shows `colour`.
  Canvas resized(int width, int height, Colour colour);

  SDL_Texture* texture() const { return texture_.get(); }

 private:
  SDL_Renderer* renderer_;
  TextureHandle texture_;
};

}  // namespace novaferry

#pragma once

#include <SDL.h>

#include "assets/decode_picture.h"
#include "screen/colour.h"

namespace novaferry {

// Every picture the window composes is kept in the pixel format of a desktop
// window, so that copying between them is a plain copy of rows.
inline constexpr Uint32 windowPixelFormat = SDL_PIXELFORMAT_RGB888;

// `picture` in the window's pixel format, drawn opaque: nothing of what lies
// under it shows through. Throws std::runtime_error when it cannot be made.
Surface opaqueCopyOf(SDL_Surface* picture);

// A persistent drawing surface in the window's pixel format.
class Canvas {
 public:
  // Throws std::runtime_error when the surface cannot be made.
  Canvas(int width, int height, Colour colour);

  void fill(Colour colour);
  // Draws `picture` (or its `part`) with its top-left corner at (x, y), blending
  // where it has an alpha channel.
  void draw(SDL_Surface* picture, const SDL_Rect* part, int x, int y);
  // This canvas at a new size: what it holds stays at the top-left corner,
  // new room shows `colour`.
  Canvas resized(int width, int height, Colour colour);

  SDL_Surface* surface() const { return surface_.get(); }

 private:
  Surface surface_;
};

}  // namespace novaferry

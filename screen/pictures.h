#pragma once

#include <SDL.h>

#include <memory>

namespace novaferry {

// The background of Form1 and the eight picture-source slots.
enum class Picture { background, jiki1, jiki2, jiki3, jiki4, teki2, teki3, hito4, hito5 };

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes a built-in picture with SDL2_image, indexed as stored. Throws std::runtime_error with a
// one-line message if it is broken.
Surface loadPicture(Picture picture);

// The window icon (decoded from the built-in .ico, mask as alpha).
Surface loadIcon();

}  // namespace novaferry

/*
 * Owns an SDL_Surface in a unique_ptr that frees it with SDL_FreeSurface.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace novaferry {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace novaferry

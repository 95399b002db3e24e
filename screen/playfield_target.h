#pragma once

#include <SDL.h>

#include <optional>

#include "screen/canvas.h"

namespace novaferry {

// Where the playfield is composed on its way to the window. At its own size
// that is the window surface itself, seen through a 500 x 350 view at the
// playfield's place, so no copy of the frame is kept; larger, a canvas of its
// own, enlarged into the window afterwards.
class PlayfieldTarget {
 public:
  // The surface to compose into for `window` showing the playfield `factor`
  // times larger from `origin`. Throws std::runtime_error when it cannot be made.
  SDL_Surface* surfaceFor(SDL_Surface* window, int factor, const SDL_Point& origin);
  // Whether what was composed into it is already in the window.
  bool isWindow() const { return direct_; }

 private:
  Surface view_;
  // The window surface and the place the view was made for.
  SDL_Surface* viewedWindow_ = nullptr;
  void* viewedPixels_ = nullptr;
  SDL_Point viewedOrigin_{-1, -1};
  std::optional<Canvas> canvas_;
  bool direct_ = false;
};

}  // namespace novaferry

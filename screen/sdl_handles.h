/*
 * Owning handles for SDL windows and game controllers: each deleter hands the pointer back to
 * SDL's own destroy or close call.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace novaferry {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct GameControllerDeleter {
  void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using GameControllerHandle = std::unique_ptr<SDL_GameController, GameControllerDeleter>;

}  // namespace novaferry

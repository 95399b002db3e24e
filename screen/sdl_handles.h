#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace novaferry {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct GameControllerDeleter {
  void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, FontDeleter>;
using GameControllerHandle = std::unique_ptr<SDL_GameController, GameControllerDeleter>;

}  // namespace novaferry

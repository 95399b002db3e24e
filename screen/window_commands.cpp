#include "screen/window_commands.h"

namespace novaferry {

bool windowCommand(Form1& form, const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code != SDLK_F11 && !(code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0)) {
    return false;
  }
  // A held key toggles once.
  if (key.repeat == 0) {
    form.toggleFullscreen();
  }
  return true;
}

void windowChanged(Form1& form, const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    form.invalidate();
  }
}

}  // namespace novaferry

#include "screen/window_commands.h"

#include "core/key_codes.h"
#include "screen/sdl_keys.h"

namespace novaferry {

bool windowCommand(DesktopWindow& window, const SDL_KeyboardEvent& key) {
  if (!isWindowKey(keyCodeOf(key.keysym.sym), shiftStateOf(key.keysym.mod))) {
    return false;
  }
  // A held key toggles once.
  if (key.repeat == 0) {
    window.toggleFullscreen();
  }
  return true;
}

void windowChanged(DesktopWindow& window, const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    window.invalidate();
  }
}

}  // namespace novaferry

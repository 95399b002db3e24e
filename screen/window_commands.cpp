/*
 * Turns window events that spoil the picture into a full repaint.
 */
#include "screen/window_commands.h"

namespace novaferry {

void windowChanged(DesktopWindow& window, const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    window.invalidate();
  }
}

}  // namespace novaferry

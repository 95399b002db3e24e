#pragma once

#include <SDL.h>

#include "screen/desktop_window.h"

namespace novaferry {

// F11 and Alt+Enter toggle fullscreen (isWindowKey); the game never sees
// them. Returns whether `key` was one.
bool windowCommand(DesktopWindow& window, const SDL_KeyboardEvent& key);

// Paints the whole window afresh when it was uncovered or took a new size.
void windowChanged(DesktopWindow& window, const SDL_WindowEvent& event);

}  // namespace novaferry

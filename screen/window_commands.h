#pragma once

#include <SDL.h>

#include "screen/desktop_window.h"

namespace novaferry {

// Paints the whole window afresh when it was uncovered or took a new size.
void windowChanged(DesktopWindow& window, const SDL_WindowEvent& event);

}  // namespace novaferry

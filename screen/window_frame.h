#pragma once

#include <SDL.h>

namespace novaferry {

// Asks the window manager for a fixed frame: no resizing border, no minimize
// and no maximize box. Where there is no such request to make, does nothing.
void removeResizingAndBoxes(SDL_Window* window);

}  // namespace novaferry

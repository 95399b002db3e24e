#pragma once

#include <SDL.h>

#include <optional>

namespace novaferry {

// Where a window of that size stands centred on the first screen's usable
// area; on a screen smaller than the window, at the area's top-left corner,
// so that the frame and its caption stay on screen.
SDL_Point centredOnScreen(int width, int height);

// Asks the window manager for a fixed frame: no resizing border, no minimize
// and no maximize box. Where there is no such request to make, does nothing.
void removeResizingAndBoxes(SDL_Window* window);

// Whether something on the desktop can make the window fullscreen: on X, a
// window manager that says it does.
bool fullscreenCanBeGranted(SDL_Window* window);

// Where nobody grants fullscreen (X with no window manager, so no frame
// either), the window covers its screen itself, remembering in `before` where
// it was; called again, it goes back there.
void coverTheScreen(SDL_Window* window, std::optional<SDL_Rect>& before);

}  // namespace novaferry

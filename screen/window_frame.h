#pragma once

#include <SDL.h>

#include <optional>

namespace novaferry {

// Where a window of that size stands centred on the first screen's usable
// area; on a screen smaller than the window, at the area's top-left corner,
// so that the frame and its caption stay on screen.
SDL_Point centredOnScreen(int width, int height);

// Lets the window manager resize, maximize and minimize the window, never
// below the playfield's own size: the game draws whole at any size.
void letTheWindowBeResized(SDL_Window* window);

// Moves the window to the middle of the usable area (the screen less its
// panels) of the screen it is on, at its top-left corner when it is larger.
void centreInUsableArea(SDL_Window* window);

// Whether something on the desktop can make the window fullscreen: on X, a
// window manager that says it does.
bool fullscreenCanBeGranted(SDL_Window* window);

// Where nobody grants fullscreen (X with no window manager, so no frame
// either), the window covers its screen itself, remembering in `before` where
// it was; called again, it goes back there.
void coverTheScreen(SDL_Window* window, std::optional<SDL_Rect>& before);

}  // namespace novaferry

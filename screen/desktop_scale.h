#pragma once

#include <SDL.h>

namespace novaferry {

// How much the desktop enlarges what it draws: GDK_SCALE when it is set, else
// the X resource Xft.dpi over 96, else 1. A Wayland compositor enlarges the
// window by its output's scale itself, so there it is 1.
double desktopScale(SDL_Window* window);

// The whole factor the playfield opens at: the desktop's scale rounded to the
// nearest whole number, halves up, but no larger than fits `usable`, and at
// least 1.
int startFactor(double scale, const SDL_Rect& usable);

}  // namespace novaferry

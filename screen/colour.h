/*
 * Converts the design's colours and rectangles into SDL's structs; every colour comes out fully
 * opaque.
 */
#pragma once

#include <SDL.h>

#include "core/form1_design.h"

namespace novaferry {

constexpr SDL_Color toSdlColor(Colour colour) {
  return SDL_Color{redOf(colour), greenOf(colour), blueOf(colour), 0xFF};
}

constexpr SDL_Rect toSdlRect(const Rect& r) {
  return SDL_Rect{r.x, r.y, r.w, r.h};
}

}  // namespace novaferry

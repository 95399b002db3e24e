#pragma once

#include <SDL.h>

#include <vector>

#include "screen/sprite_slots.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

// Draws `area` of the playfield into `picture` the way the desktop stacks the
// window: the window's own layer, the visible sprites from back to front over
// it, and the title box over everything while it is shown.
void compose(SDL_Surface* picture, const SDL_Rect& area, const WindowLayer& layer,
             const std::vector<const SpriteSlot*>& backToFront, const TitleBox& title);

}  // namespace novaferry

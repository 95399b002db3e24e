#pragma once

#include <vector>

#include "screen/sprite_slots.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

// Draws a frame of the window the way the desktop stacks it: the window's own
// layer, the visible sprites from back to front over it, and the title box
// over everything while it is shown.
void compose(SDL_Renderer* renderer, const WindowLayer& layer,
             const std::vector<const SpriteSlot*>& backToFront, const TitleBox& title);

}  // namespace novaferry

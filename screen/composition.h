#pragma once

#include <SDL.h>

#include <array>

#include "assets/decode_picture.h"
#include "core/sprite_slots.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

using SpritePictures = std::array<Surface, pictureTable.size()>;

// Draws `area` of the playfield into `picture` the way the desktop stacks the
// window: the window's own layer, the visible sprites from back to front over
// it, and the title box over everything while it is shown.
// `pictures` holds the sprites' pictures, by Picture.
void compose(SDL_Surface* picture, const SDL_Rect& area, const WindowLayer& layer,
             const SpriteSlots& sprites, const SpritePictures& pictures, const TitleBox& title);

}  // namespace novaferry

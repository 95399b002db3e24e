#pragma once

#include "core/picture_box.h"

namespace novaferry {

// Sizes the title box over the whole client area and draws the title screen
// into it: the title word with its shadow, the key help, the prompt and the credit line.
void drawTitleScreen(PictureBox& box);

}  // namespace novaferry

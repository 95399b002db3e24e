#pragma once

#include <string>

#include "core/picture_box.h"

namespace novaferry {

// Sizes the title box over the whole client area and draws the title screen
// into it: the title word with its shadow, the key help, the prompt and the credit line.
void drawTitleScreen(PictureBox& box);

// Every text that the title screen draws, run together, in UTF-8.
std::string titleScreenText();

}  // namespace novaferry

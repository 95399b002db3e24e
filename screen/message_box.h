#pragma once

#include <SDL.h>

#include <string_view>

namespace novaferry {

// The desktop's modal message box with one OK button, over `parent`.
void showNativeMessageBox(SDL_Window* parent, std::string_view prompt, std::string_view title);

// Drops the keys typed while a modal box held the program: they would
// otherwise all arrive at once afterwards.
void discardKeysTypedMeanwhile();

}  // namespace novaferry

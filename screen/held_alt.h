#pragma once

#include <SDL.h>

#include "core/held_alt.h"

namespace novaferry {

using DesktopHeldAlt = HeldAlt<SDL_KeyboardEvent>;

// What a key-down or an Alt release of SDL is to Alt+Enter.
AltRole altRoleOf(const SDL_KeyboardEvent& key);

}  // namespace novaferry

/*
 * Classifies SDL key events for Alt+Enter: an Alt press or release, Enter with Alt held, or
 * anything else.
 */
#include "screen/held_alt.h"

#include "core/key_codes.h"
#include "screen/sdl_keys.h"

namespace novaferry {

AltRole altRoleOf(const SDL_KeyboardEvent& key) {
  const bool alt = key.keysym.sym == SDLK_LALT || key.keysym.sym == SDLK_RALT;
  // A release of any key but Alt counts as other, Enter included.
  if (key.type == SDL_KEYUP) {
    return alt ? AltRole::altUp : AltRole::other;
  }
  if (alt) {
    return AltRole::altDown;
  }
  return keyCodeOf(key.keysym.sym) == desktopKeyCode("Enter") && (key.keysym.mod & KMOD_ALT) != 0
             ? AltRole::enterWithAlt
             : AltRole::other;
}

}  // namespace novaferry

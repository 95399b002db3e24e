#include "screen/held_alt.h"

#include "core/key_codes.h"
#include "screen/sdl_keys.h"

namespace novaferry {

void HeldAlt::take(const SDL_KeyboardEvent& key, const Deliver& deliver) {
  if (key.type == SDL_KEYUP) {
    sendOn(deliver);
    return;
  }
  if (key.keysym.sym == SDLK_LALT || key.keysym.sym == SDLK_RALT) {
    if (held_ == 0) {
      alt_ = key;
    }
    ++held_;
    return;
  }
  if (keyCodeOf(key.keysym.sym) == desktopKeyCode("Enter") && (key.keysym.mod & KMOD_ALT) != 0) {
    forget();
  } else {
    sendOn(deliver);
  }
  deliver(key);
}

void HeldAlt::sendOn(const Deliver& deliver) {
  for (; held_ > 0; --held_) {
    deliver(alt_);
  }
}

}  // namespace novaferry

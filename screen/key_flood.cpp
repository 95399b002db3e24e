#include "screen/key_flood.h"

#include <SDL_syswm.h>

namespace novaferry {

KeyFloodGuard::KeyFloodGuard(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
  }
}

void KeyFloodGuard::tookIn(std::size_t keys) {
  if (display_ == nullptr) {
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (keys > floodKeys) {
    lastFlood_ = now;
    if (!flooded_) {
      takeReleases(false);
    }
  } else if (flooded_ && now - lastFlood_ >= calm) {
    takeReleases(true);
    SDL_ResetKeyboard();
  }
}

void KeyFloodGuard::takeReleases(bool take) {
  auto* display = static_cast<Display*>(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window_, &attributes) == 0) {
    return;
  }
  const long mask = take ? attributes.your_event_mask | KeyReleaseMask
                         : attributes.your_event_mask & ~KeyReleaseMask;
  XSelectInput(display, window_, mask);
  XFlush(display);
  flooded_ = !take;
}

}  // namespace novaferry

/*
 * Works out how much the desktop enlarges what it draws, from the video driver, the GDK_SCALE
 * variable or the X resource Xft.dpi. It then turns that into the whole factor the playfield opens
 * at.
 */
#include "screen/desktop_scale.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/placement.h"

namespace novaferry {
namespace {

constexpr double plainDotsPerInch = 96;

// A positive number, or 0 for none.
double numberIn(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // Text that does not start with a number, infinity, NaN and values at or below zero all give 0.
  return end != text && std::isfinite(value) && value > 0 ? value : 0;
}

double xftScale(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return 0;
  }
  return numberIn(XGetDefault(info.info.x11.display, "Xft", "dpi")) / plainDotsPerInch;
}

}  // namespace

double desktopScale(SDL_Window* window) {
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver != nullptr && std::string_view(driver) == "wayland") {
    return 1;
  }
  if (const double gdk = numberIn(SDL_getenv("GDK_SCALE")); gdk > 0) {
    return gdk;
  }
  const double xft = xftScale(window);
  return xft > 0 ? xft : 1;
}

int startFactor(double scale, const SDL_Rect& usable) {
  // Adding 0.5 and flooring turns 1.5 into 2 and 1.49 into 1. The cap of 64 keeps the int cast in
  // range, and fittingFactor may lower it further.
  const int wanted = static_cast<int>(std::min(std::floor(scale + 0.5), 64.0));
  return std::max(1, std::min(wanted, fittingFactor(usable.w, usable.h)));
}

}  // namespace novaferry

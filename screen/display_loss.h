#pragma once

#include <SDL.h>

#include <exception>
#include <string_view>

namespace novaferry {

// Takes Xlib's error handlers over from SDL while the game's window is on an X
// display: a display lost (the server gone, the window destroyed from outside)
// ends the program with one line of its own and status 1, once, instead of
// Xlib's dump; errors about a window on its way out at the end are expected.
// Does nothing on other displays.
void watchTheDisplay(SDL_Window* window);

// From now on the window may go away: X errors are ignored, and a connection
// that breaks ends the program with `status`.
void leaveTheDisplay(int status);

// Watches the display for the life of the object; however the program ends
// after that, the window may go away.
class DisplayWatch {
 public:
  explicit DisplayWatch(SDL_Window* window) { watchTheDisplay(window); }
  ~DisplayWatch() { leaveTheDisplay(std::uncaught_exceptions() > 0 ? 1 : 0); }
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

// Says "novaferry: lost the display (<why>)" and ends the program with status 1.
[[noreturn]] void loseTheDisplay(std::string_view why);

}  // namespace novaferry

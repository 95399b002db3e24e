#pragma once

#include <SDL.h>

#include <exception>
#include <string_view>

namespace novaferry {

// Takes Xlib's error handlers over: a display lost (the server gone, the
// window destroyed from outside) ends the program with one line of its own
// and status 1, once, instead of Xlib's dump; errors about a window on its way
// out at the end are expected. A write to a server that has gone fails
// rather than raising SIGPIPE, which is ignored from then on for the whole
// program. Call before SDL starts: SDL hands errors back
// to the handlers it found when it closes the display.
void watchTheDisplay();

// The game's window, whose loss ends the program. Nothing to watch on
// displays other than X11.
void watchTheWindow(SDL_Window* window);

// From now on the window may go away: X errors are ignored, and a connection
// that breaks ends the program with `status`.
void leaveTheDisplay(int status);

// However the program ends after it is made, the window may go away then.
class LeavingTheDisplay {
 public:
  LeavingTheDisplay() = default;
  ~LeavingTheDisplay() { leaveTheDisplay(std::uncaught_exceptions() > 0 ? 1 : 0); }
  LeavingTheDisplay(const LeavingTheDisplay&) = delete;
  LeavingTheDisplay& operator=(const LeavingTheDisplay&) = delete;
};

// Says "novaferry: lost the display (<why>)" and ends the program with status 1.
[[noreturn]] void loseTheDisplay(std::string_view why);

}  // namespace novaferry

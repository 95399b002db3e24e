#pragma once

#include <SDL.h>

#include <map>

#include "core/game_timers.h"
#include "core/held_arrows.h"
#include "core/session.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// Whether `event` presses a face button (A, B, X, Y) or Start, which act as
// Enter.
bool pressesEnter(const SDL_Event& event);

// The game controllers plugged in, played as keys: the d-pad and the left
// stick are the four arrow keys, repeating while held, and A, B, X, Y and
// Start are Enter.
class Gamepads {
 public:
  // Opens the controllers plugged in already.
  Gamepads();

  // Opens a controller as it is plugged in and closes it as it is pulled out,
  // and sends `session` the key-downs its presses make. Any other event is left
  // alone.
  void handle(const SDL_Event& event, Session& session);
  // Sends `session` the arrow repeat due at `now`, if any. Returns `wait`, in
  // milliseconds with -1 for no end, cut short to when the next repeat is due.
  int runDue(Session& session, TickTime now, int wait);

 private:
  struct Pad {
    GameControllerHandle controller;
    Arrows dpad;
    Arrows stick;
    // The left stick's push along each axis, -1 to 1.
    double x = 0;
    double y = 0;
  };

  void press(const SDL_Event& event, Session& session, TickTime now);
  void plugIn(int deviceIndex);
  void pullOut(SDL_JoystickID id);
  // The pad's d-pad or stick now holds `arrows`: the keys of those it took up
  // go down.
  void hold(int control, Arrows& held, Arrows arrows, Session& session, TickTime now);

  std::map<SDL_JoystickID, Pad> pads_;
  HeldArrows arrows_;
};

}  // namespace novaferry

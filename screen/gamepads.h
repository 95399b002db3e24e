#pragma once

#include <SDL.h>

#include <bitset>
#include <cstddef>
#include <map>

#include "core/game_timers.h"
#include "core/key_repeat.h"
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
  // Which of the four arrows, Left, Up, Right and Down, a control holds.
  using Arrows = std::bitset<4>;
  struct Pad {
    GameControllerHandle controller;
    Arrows dpad;
    Arrows stick;
  };

  void press(const SDL_Event& event, Session& session, TickTime now);
  void plugIn(int deviceIndex);
  void pullOut(SDL_JoystickID id);
  // Makes `held` hold `after` instead, pressing what it takes up and letting
  // go of what it leaves.
  void hold(Arrows& held, Arrows after, Session& session, TickTime now);
  bool anyHolds(std::size_t arrow) const;

  std::map<SDL_JoystickID, Pad> pads_;
  KeyRepeat repeat_;
};

}  // namespace novaferry

#pragma once

#include <SDL.h>

#include <map>

#include "core/input.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// The game controllers plugged in, read as the core's pads: the d-pad and the
// left stick, and the face buttons A, B, X, Y and Start, which act as Enter.
class Gamepads {
 public:
  // Opens the controllers plugged in already.
  Gamepads();

  // Opens a controller as it is plugged in and closes it as it is pulled out,
  // and tells `input` what its buttons and stick hold. Any other event is
  // left alone.
  void handle(const SDL_Event& event, Input& input);

 private:
  struct Pad {
    GameControllerHandle controller;
    PadReading reading;
  };

  void plugIn(int deviceIndex);

  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace novaferry

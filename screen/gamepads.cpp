#include "screen/gamepads.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

namespace novaferry {
namespace {

// SDL's buttons in the order of the core's `PadButton`.
constexpr std::array<SDL_GameControllerButton, padButtons> buttons{
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,          SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START};

}  // namespace

Gamepads::Gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      plugIn(i);
    }
  }
}

void Gamepads::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      plugIn(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      // SDL lets go of what a controller held as it goes, but not every
      // driver tells it in time.
      if (pads_.erase(event.cdevice.which) > 0) {
        input.padGone(event.cdevice.which);
      }
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto pad = pads_.find(event.cbutton.which);
      const auto button = std::find(buttons.begin(), buttons.end(), event.cbutton.button);
      if (pad != pads_.end() && button != buttons.end()) {
        pad->second.reading.buttons[static_cast<std::size_t>(button - buttons.begin())] =
            event.cbutton.state == SDL_PRESSED;
        input.pad(pad->first, pad->second.reading, std::chrono::steady_clock::now());
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto pad = pads_.find(event.caxis.which);
      if (pad == pads_.end()) {
        return;
      }
      const double push = event.caxis.value / 32768.0;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad->second.reading.x = push;
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad->second.reading.y = push;
      } else {
        return;
      }
      input.pad(pad->first, pad->second.reading, std::chrono::steady_clock::now());
      return;
    }
    default:
      return;
  }
}

void Gamepads::plugIn(int deviceIndex) {
  GameControllerHandle controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) {
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  // SDL announces the controllers present at start as plugged in; one
  // announced again is already open, and this second opening closes at once.
  pads_.try_emplace(id, Pad{std::move(controller), {}});
}

}  // namespace novaferry

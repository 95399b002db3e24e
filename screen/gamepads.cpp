#include "screen/gamepads.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/key_codes.h"

namespace novaferry {
namespace {

constexpr std::uint16_t enterKey = 13;
constexpr std::array<SDL_GameControllerButton, 4> dpadButtons{
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN};
constexpr std::array<SDL_GameControllerButton, 5> faceButtons{
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START};

// Each pad's d-pad and stick are two controls of their own.
int dpadControl(SDL_JoystickID id) {
  return 2 * id;
}
int stickControl(SDL_JoystickID id) {
  return 2 * id + 1;
}

}  // namespace

bool pressesEnter(const SDL_Event& event) {
  return event.type == SDL_CONTROLLERBUTTONDOWN &&
         std::find(faceButtons.begin(), faceButtons.end(), event.cbutton.button) !=
             faceButtons.end();
}

Gamepads::Gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      plugIn(i);
    }
  }
}

void Gamepads::handle(const SDL_Event& event, Session& session) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      plugIn(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pullOut(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      press(event, session, std::chrono::steady_clock::now());
      break;
    case SDL_WINDOWEVENT:
      // As a keyboard's repeats do, an arrow's stop when the window goes to
      // the background; SDL then holds back the controllers' presses too.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        arrows_.stopRepeating();
      }
      break;
    default:
      break;
  }
}

void Gamepads::press(const SDL_Event& event, Session& session, TickTime now) {
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    const auto pad = pads_.find(event.caxis.which);
    if (pad == pads_.end()) {
      return;
    }
    Pad& p = pad->second;
    const double push = event.caxis.value / 32768.0;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
      p.x = push;
    } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
      p.y = push;
    } else {
      return;
    }
    hold(stickControl(pad->first), p.stick, stickArrows(p.stick, p.x, p.y), session, now);
    return;
  }
  const auto pad = pads_.find(event.cbutton.which);
  if (pad == pads_.end()) {
    return;
  }
  const bool pressed = event.cbutton.state == SDL_PRESSED;
  const auto dpad = std::find(dpadButtons.begin(), dpadButtons.end(), event.cbutton.button);
  if (dpad != dpadButtons.end()) {
    Arrows after = pad->second.dpad;
    after[static_cast<std::size_t>(dpad - dpadButtons.begin())] = pressed;
    hold(dpadControl(pad->first), pad->second.dpad, after, session, now);
  } else if (pressesEnter(event)) {
    // Enter: on the title screen any key starts a game; in play the rules
    // ignore it.
    session.keyDown(enterKey, 0);
  }
}

int Gamepads::runDue(Session& session, TickTime now, int wait) {
  if (const auto keyCode = arrows_.takeDue(now)) {
    session.keyDown(*keyCode, 0);
  }
  const int untilRepeat = arrows_.millisecondsToWait(now);
  if (untilRepeat < 0) {
    return wait;
  }
  return wait < 0 ? untilRepeat : std::min(wait, untilRepeat);
}

void Gamepads::plugIn(int deviceIndex) {
  GameControllerHandle controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) {
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  // SDL announces the controllers present at start as plugged in; one
  // announced again is already open, and this second opening closes at once.
  pads_.try_emplace(id, Pad{std::move(controller), {}, {}});
}

void Gamepads::pullOut(SDL_JoystickID id) {
  // SDL lets go of what a controller held as it goes, but not every driver
  // tells it in time.
  if (pads_.erase(id) > 0) {
    arrows_.find(dpadControl(id), {});
    arrows_.find(stickControl(id), {});
  }
}

void Gamepads::hold(int control, Arrows& held, Arrows arrows, Session& session, TickTime now) {
  held = arrows;
  const Arrows pressed = arrows_.hold(control, arrows, now);
  for (std::size_t arrow = 0; arrow < pressed.size(); ++arrow) {
    if (pressed[arrow]) {
      session.keyDown(arrowKeyCode(arrow), 0);
    }
  }
}

}  // namespace novaferry

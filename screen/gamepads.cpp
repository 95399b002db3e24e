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

// The desktop key codes of Left, Up, Right and Down, and of Enter.
constexpr std::array<std::uint16_t, 4> arrowKeys{37, 38, 39, 40};
constexpr std::uint16_t enterKey = 13;
constexpr std::array<SDL_GameControllerButton, 4> dpadButtons{
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN};
constexpr std::array<SDL_GameControllerButton, 5> faceButtons{
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START};
constexpr std::size_t left = 0;
constexpr std::size_t up = 1;
constexpr std::size_t right = 2;
constexpr std::size_t down = 3;

// The stick takes hold of an arrow once pushed past half way and lets go
// only back inside the dead zone, a quarter of the way from the centre, so
// that a stick resting near the line does not flood the game with key-downs.
constexpr int stickTakesHold = 16384;
constexpr int stickDeadZone = 8192;

bool stickHolds(bool held, int push) {
  return push >= (held ? stickDeadZone : stickTakesHold);
}

// The arrows the left stick holds once its axis `axis` reads `value`.
std::bitset<4> stickAfter(std::bitset<4> held, Uint8 axis, int value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    held[left] = stickHolds(held[left], -value);
    held[right] = stickHolds(held[right], value);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    held[up] = stickHolds(held[up], -value);
    held[down] = stickHolds(held[down], value);
  }
  return held;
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
        repeat_.stop();
      }
      break;
    default:
      break;
  }
}

void Gamepads::press(const SDL_Event& event, Session& session, TickTime now) {
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    const auto pad = pads_.find(event.caxis.which);
    if (pad != pads_.end()) {
      hold(pad->second.stick, stickAfter(pad->second.stick, event.caxis.axis, event.caxis.value),
           session, now);
    }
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
    hold(pad->second.dpad, after, session, now);
  } else if (pressesEnter(event)) {
    // Enter: on the title screen any key starts a game; in play the rules
    // ignore it.
    session.keyDown(enterKey, 0);
  }
}

int Gamepads::runDue(Session& session, TickTime now, int wait) {
  if (const auto keyCode = repeat_.takeDue(now)) {
    session.keyDown(*keyCode, 0);
  }
  const int untilRepeat = repeat_.millisecondsToWait(now);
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
  const auto pad = pads_.find(id);
  if (pad == pads_.end()) {
    return;
  }
  // SDL lets go of what a controller held as it goes, but not every driver
  // tells it in time.
  const Arrows held = pad->second.dpad | pad->second.stick;
  pads_.erase(pad);
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (held[arrow] && !anyHolds(arrow)) {
      repeat_.release(arrowKeys[arrow]);
    }
  }
}

void Gamepads::hold(Arrows& held, Arrows after, Session& session, TickTime now) {
  const Arrows before = held;
  held = after;
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (before[arrow] && !after[arrow] && !anyHolds(arrow)) {
      repeat_.release(arrowKeys[arrow]);
    }
  }
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (!before[arrow] && after[arrow]) {
      const std::uint16_t keyCode = arrowKeys[arrow];
      repeat_.press(keyCode, now);
      session.keyDown(keyCode, 0);
    }
  }
}

bool Gamepads::anyHolds(std::size_t arrow) const {
  return std::any_of(pads_.begin(), pads_.end(), [arrow](const auto& entry) {
    return entry.second.dpad[arrow] || entry.second.stick[arrow];
  });
}

}  // namespace novaferry

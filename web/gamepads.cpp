#include "web/gamepads.h"

#include <emscripten/html5.h>

#include <array>
#include <cstring>

namespace novaferry {
namespace {

// The browser's standard layout: the d-pad's Left, Up, Right and Down, and
// the buttons that are Enter (A, B, X, Y, Start).
constexpr std::array<int, 4> dpadButtons{14, 12, 15, 13};
constexpr std::array<int, 5> enterButtons{0, 1, 2, 3, 9};
constexpr int leftStickX = 0;
constexpr int leftStickY = 1;
constexpr std::uint16_t enterKey = 13;

bool pressed(const EmscriptenGamepadEvent& pad, int button) {
  return button < pad.numButtons && pad.digitalButton[button] != 0;
}

double axis(const EmscriptenGamepadEvent& pad, int index) {
  return index < pad.numAxes ? pad.axis[index] : 0.0;
}

}  // namespace

void holdArrows(HeldArrows& arrows, Session& session, int control, Arrows held, TickTime now) {
  const Arrows pressed = arrows.hold(control, held, now);
  for (std::size_t arrow = 0; arrow < pressed.size(); ++arrow) {
    if (pressed[arrow]) {
      session.keyDown(arrowKeyCode(arrow), 0);
    }
  }
}

bool Gamepads::read(HeldArrows& arrows, Session& session, TickTime now) {
  anyIn_ = false;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
    return false;
  }
  bool changed = false;
  const int count = emscripten_get_num_gamepads();
  if (count > static_cast<int>(pads_.size())) {
    pads_.resize(static_cast<std::size_t>(count));
  }
  for (std::size_t index = 0; index < pads_.size(); ++index) {
    EmscriptenGamepadEvent state{};
    const int i = static_cast<int>(index);
    if (i >= count || emscripten_get_gamepad_status(i, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
        state.connected == 0 || std::strcmp(state.mapping, "standard") != 0) {
      changed = forget(index, arrows, session, now) || changed;
      continue;
    }
    anyIn_ = true;
    Pad& pad = pads_[index];
    Arrows dpad;
    for (std::size_t arrow = 0; arrow < dpadButtons.size(); ++arrow) {
      dpad[arrow] = pressed(state, dpadButtons[arrow]);
    }
    if (dpad != pad.dpad) {
      changed = true;
      pad.dpad = dpad;
      holdArrows(arrows, session, dpadControl(i), dpad, now);
    }
    const Arrows stick = stickArrows(pad.stick, axis(state, leftStickX), axis(state, leftStickY));
    if (stick != pad.stick) {
      changed = true;
      pad.stick = stick;
      holdArrows(arrows, session, stickControl(i), stick, now);
    }
    for (std::size_t button = 0; button < enterButtons.size(); ++button) {
      const bool down = pressed(state, enterButtons[button]);
      changed = changed || down != pad.enter[button];
      if (down && !pad.enter[button]) {
        // On the title screen any key starts a game, in play the rules ignore
        // Enter, and it closes the game-over box.
        session.keyDown(enterKey, 0);
      }
      pad.enter[button] = down;
    }
  }
  return changed;
}

bool Gamepads::forget(std::size_t index, HeldArrows& arrows, Session& session, TickTime now) {
  const Pad pad = pads_[index];
  if (pad.dpad.none() && pad.stick.none() && pad.enter.none()) {
    return false;
  }
  const int i = static_cast<int>(index);
  holdArrows(arrows, session, dpadControl(i), {}, now);
  holdArrows(arrows, session, stickControl(i), {}, now);
  pads_[index] = Pad{};
  return true;
}

}  // namespace novaferry

#include "web/gamepads.h"

#include <emscripten/html5.h>

#include <array>
#include <cstring>

namespace novaferry {
namespace {

// The browser's standard layout, in the order of the core's `PadButton`: the
// d-pad's Left, Up, Right and Down, then A, B, X, Y and Start.
constexpr std::array<int, padButtons> buttons{14, 12, 15, 13, 0, 1, 2, 3, 9};
constexpr int leftStickX = 0;
constexpr int leftStickY = 1;

PadReading readingOf(const EmscriptenGamepadEvent& pad) {
  PadReading reading;
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    reading.buttons[b] = buttons[b] < pad.numButtons && pad.digitalButton[buttons[b]] != 0;
  }
  reading.x = leftStickX < pad.numAxes ? pad.axis[leftStickX] : 0.0;
  reading.y = leftStickY < pad.numAxes ? pad.axis[leftStickY] : 0.0;
  return reading;
}

}  // namespace

bool Gamepads::read(Input& input, TickTime now) {
  anyIn_ = false;
  if (!announced_ || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
    return false;
  }
  bool changed = false;
  const int count = emscripten_get_num_gamepads();
  if (count > static_cast<int>(known_)) {
    known_ = static_cast<std::size_t>(count);
  }
  for (std::size_t index = 0; index < known_; ++index) {
    EmscriptenGamepadEvent state{};
    const int i = static_cast<int>(index);
    if (i >= count || emscripten_get_gamepad_status(i, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
        state.connected == 0 || std::strcmp(state.mapping, "standard") != 0) {
      // It went, or is not one to read: what it held is let go.
      changed = input.padGone(i) || changed;
      continue;
    }
    anyIn_ = true;
    changed = input.pad(i, readingOf(state), now) || changed;
  }
  return changed;
}

}  // namespace novaferry

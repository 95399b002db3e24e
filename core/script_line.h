#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/script_numbers.h"

namespace novaferry {

// One line of a replay script, as the replay driver and a watched recording
// both read it: `key K [S]` a key-down with its modifier state, `tick [N]` N
// firings of whichever timer runs, `rand V...` random numbers queued for the
// rules to draw, in order; a blank line or one starting with '#' is nothing.
struct ScriptLine {
  enum class Kind { nothing, key, tick, rand };
  Kind kind = Kind::nothing;
  std::uint16_t keyCode = 0;
  std::uint16_t shift = 0;
  long long ticks = 0;
  std::vector<float> randoms;
};

// Reads one line, without its line break; throws ScriptError with the
// message that follows "line N: ".
ScriptLine parseScriptLine(std::string_view line);

}  // namespace novaferry

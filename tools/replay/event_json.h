#pragma once

#include <iosfwd>
#include <string_view>

#include "rules/game_state.h"
#include "tools/replay/scripted_platform.h"

namespace novaferry {

// One JSON line: the event's name, then the state and the screen after it.
void writeEventJson(std::ostream& out, std::string_view ev, const GameState& s,
                    const ScriptedPlatform& p);

}  // namespace novaferry

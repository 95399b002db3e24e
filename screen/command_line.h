#pragma once

#include <optional>

#include "core/command_line.h"

namespace novaferry {

// Answers --help and --version, reads --record, --force and --watch into
// `options` (core's readCommandLine), and refuses any other option or
// argument with one line, all before a window opens. Returns the exit status
// when the program ends there, nothing when it is to play.
std::optional<int> answerCommandLine(int argc, char** argv, GameOptions& options);

}  // namespace novaferry

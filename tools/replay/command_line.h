#pragma once

#include <optional>

namespace novaferry {

// Answers --help and --version and refuses an unknown option with one line,
// as GNU tools do. Returns the exit status when the driver ends there,
// nothing when the arguments left (the script) are its to read.
std::optional<int> answerReplayOptions(int argc, char** argv);

}  // namespace novaferry

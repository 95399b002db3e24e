#pragma once

#include <optional>

namespace novaferry {

// Answers --help and --version and refuses any other option or argument with
// one line, as GNU tools do, all before a window opens. Returns the exit
// status when the program ends there, nothing when it is to play.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace novaferry

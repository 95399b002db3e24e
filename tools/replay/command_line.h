#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace novaferry {

// Answers --help and --version on out and refuses an unknown option with one
// line, as GNU tools do. Takes the arguments after the program's name.
// Returns the exit status when the driver ends there, nothing when the
// arguments left (the script) are its to read.
std::optional<int> answerReplayOptions(const std::vector<std::string>& arguments,
                                       std::ostream& out);

}  // namespace novaferry

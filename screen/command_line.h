#pragma once

#include <optional>
#include <string>

namespace novaferry {

// What the command line asks of the game beyond playing.
struct GameOptions {
  // Record the session into this file; write over one that exists only if forced.
  std::optional<std::string> record;
  bool force = false;
  // Show the session recorded in this file.
  std::optional<std::string> watch;
};

// Answers --help and --version, reads --record, --force and --watch into
// `options`, and refuses any other option or argument with one line, as GNU
// tools do, all before a window opens. Returns the exit status when the
// program ends there, nothing when it is to play.
std::optional<int> answerCommandLine(int argc, char** argv, GameOptions& options);

}  // namespace novaferry

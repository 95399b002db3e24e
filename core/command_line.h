#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace novaferry {

// What the command line asks of the game beyond playing.
struct GameOptions {
  // Record the session into this file; write over one that exists only if forced.
  std::optional<std::string> record;
  bool force = false;
  // Show the session recorded in this file.
  std::optional<std::string> watch;
};

// What the program answers instead of playing.
struct CommandLineAnswer {
  enum class Kind { help, version, refused } kind;
  // For `refused`: what was wrong, in one line.
  std::string why;
};

// Reads the game's options, after the program's name, as GNU tools do
// (long options by a unique prefix, `--record=FILE` or `--record FILE`, `--`
// ending them), the same for every binding. Returns what to answer when the
// program ends there, nothing when it is to play with `options`.
std::optional<CommandLineAnswer> readCommandLine(const std::vector<std::string>& arguments,
                                                 GameOptions& options);

// The answer to --help: the options and the keys, then what the binding says
// of its gamepads and of its exit statuses.
std::string helpText(std::string_view gamepads, std::string_view exitStatus);
// The answer to --version.
std::string versionText();

}  // namespace novaferry

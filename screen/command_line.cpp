/*
 * Turns core's reading of the command line into an exit status, or into a go-ahead to play. Help
 * and version text go to standard output and end with status 0, or 1 when that write fails. A
 * refused option or argument is named on standard error with status 2.
 */
#include "screen/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace novaferry {
namespace {

constexpr std::string_view gamepads =
    "game-over box. A gamepad's d-pad and left stick steer too, and A, B, X, Y\n"
    "and Start start a game and close the box.\n";

constexpr std::string_view exitStatus =
    "Exit status: 0 when the window is closed or on SIGINT, SIGTERM or SIGHUP;\n"
    "1 when the game cannot start or loses its display; 2 for an unknown option\n"
    "or an argument, a recording that cannot be created or one that cannot be\n"
    "read or played.\n";

// What was written reached standard output, or the program says it did not.
int answer(const std::string& text) {
  // Flushing reports a write error that fputs may have left waiting in the buffer.
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fputs("novaferry: cannot write to standard output\n", stderr);
    return 1;
  }
  return 0;
}

int refuse(const std::string& what) {
  std::fprintf(stderr, "novaferry: %s (try 'novaferry --help')\n", what.c_str());
  return 2;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, GameOptions& chosen) {
  const std::optional<CommandLineAnswer> answered =
      readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), chosen);
  if (!answered) {
    return std::nullopt;
  }
  switch (answered->kind) {
    case CommandLineAnswer::Kind::help:
      return answer(helpText(gamepads, exitStatus));
    case CommandLineAnswer::Kind::version:
      return answer(versionText());
    case CommandLineAnswer::Kind::refused:
      break;
  }
  return refuse(answered->why);
}

}  // namespace novaferry

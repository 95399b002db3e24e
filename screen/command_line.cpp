#include "screen/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace novaferry {
namespace {

constexpr const char* help =
    "Usage: novaferry [OPTION]\n"
    "Fly a taxi through a building at night: a small arcade game in a window.\n"
    "\n"
    "      --record FILE  play as usual and write every game into FILE\n"
    "      --force        let --record write over a FILE that exists\n"
    "      --watch FILE   show the games recorded in FILE; Space pauses them,\n"
    "                     Escape or Enter at the end goes back to playing\n"
    "      --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "\n"
    "Any key starts a game; Up, Down, Left and Right steer; F11 or Alt+Enter\n"
    "toggles fullscreen. Enter, Space, Escape or a click on OK closes the\n"
    "game-over box. A gamepad's d-pad and left stick steer too, and A, B, X, Y\n"
    "and Start start a game and close the box.\n"
    "\n"
    "Exit status: 0 when the window is closed or on SIGINT, SIGTERM or SIGHUP;\n"
    "1 when the game cannot start or loses its display; 2 for an unknown option\n"
    "or an argument, a recording that cannot be created or one that cannot be\n"
    "read or played.\n";

constexpr const char* version =
    "novaferry " NOVAFERRY_VERSION
    "\n"
    "Copyright (c) 2026 The NOVAFERRY developers\n"
    "MIT License: you may use, copy, change and share it; it comes with no warranty.\n";

// What was written reached standard output, or the program says it did not.
int answer(const char* text) {
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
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
      return answer(help);
    case CommandLineAnswer::Kind::version:
      return answer(version);
    case CommandLineAnswer::Kind::refused:
      break;
  }
  return refuse(answered->why);
}

}  // namespace novaferry

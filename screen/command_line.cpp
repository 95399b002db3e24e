#include "screen/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <string>

namespace novaferry {
namespace {

constexpr const char* help =
    "Usage: novaferry [OPTION]\n"
    "Fly a taxi through a building at night: a small arcade game in a window.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Any key starts a game; Up, Down, Left and Right steer; F11 or Alt+Enter\n"
    "toggles fullscreen. Enter, Space, Escape or a click on OK closes the\n"
    "game-over box. A gamepad's d-pad and left stick steer too, and A, B, X, Y\n"
    "and Start start a game and close the box.\n"
    "\n"
    "Exit status: 0 when the window is closed or on SIGINT, SIGTERM or SIGHUP;\n"
    "1 when the game cannot start or loses its display; 2 for an unknown option\n"
    "or an argument.\n";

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

std::optional<int> answerCommandLine(int argc, char** argv) {
  enum : int { askedForHelp = 1, askedForVersion };
  const option options[] = {{"help", no_argument, nullptr, askedForHelp},
                            {"version", no_argument, nullptr, askedForVersion},
                            {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (;;) {
    switch (getopt_long(argc, argv, "", options, nullptr)) {
      case -1:
        if (optind < argc) {
          return refuse(std::string("unexpected argument '") + argv[optind] + "'");
        }
        return std::nullopt;
      case askedForHelp:
        return answer(help);
      case askedForVersion:
        return answer(version);
      default: {
        // A long option is named whole; a short one may stand in a bundle.
        const std::string given = argv[optind - 1];
        return refuse("unknown option '" +
                      (given.starts_with("--") ? given : std::string("-") + char(optopt)) + "'");
      }
    }
  }
}

}  // namespace novaferry

/*
 * Reads the replay driver's leading options before any script is opened. --help and --version
 * print fixed text through answer, which turns a failed write into status 1, and an unknown option
 * gives status 2. When no option settles the run, the caller goes on to read the script.
 */
#include "tools/replay/command_line.h"

#include <iostream>

namespace novaferry {
namespace {

constexpr const char* help =
    "Usage: novaferry-replay [SCRIPT|-]\n"
    "Plays SCRIPT (standard input when it is - or left out) through the game's\n"
    "rules with no window, and prints one JSON line per event with the state\n"
    "after it and the platform calls the event made.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Script lines (one starting with # is a comment):\n"
    "  key K [S]   a key-down with key code K and shift state S\n"
    "  tick [N]    fires the running timer N times (once when N is left out)\n"
    "  rand V...   queues random numbers, each 0 <= V < 1\n"
    "\n"
    "Exit status: 0 when the script ran to its end; 1 when the output could not\n"
    "be written; 2 for a bad line, a script that cannot be read or a bad option;\n"
    "3 when it ran out of memory.\n";

// NOVAFERRY_VERSION must expand to a string literal, because it is joined to the text around it
// when the code is compiled.
constexpr const char* version =
    "novaferry-replay " NOVAFERRY_VERSION
    "\n"
    "Copyright (c) 2026 The NOVAFERRY developers\n"
    "MIT License: you may use, copy, change and share it; it comes with no warranty.\n";

// Flushes at once, so a standard output that cannot be written is found here and reported with
// status 1 rather than lost at exit.
int answer(std::ostream& out, const char* text) {
  if (!(out << text << std::flush)) {
    std::cerr << "novaferry-replay: cannot write to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> answerReplayOptions(const std::vector<std::string>& arguments,
                                       std::ostream& out) {
  // The driver builds for every platform the rules do, so it reads its two
  // options itself. The first argument that is no option, "-" among them,
  // ends the options.
  for (const std::string& option : arguments) {
    // A lone "-" (size 1) and a name without a leading dash both end the scan. "-x" or "--" go on
    // to be checked, and an unmatched one is refused.
    if (option.size() < 2 || option[0] != '-') {
      break;
    }
    if (option == "--help") {
      return answer(out, help);
    }
    if (option == "--version") {
      return answer(out, version);
    }
    std::cerr << "novaferry-replay: unknown option '" << option
              << "' (try 'novaferry-replay --help')\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace novaferry

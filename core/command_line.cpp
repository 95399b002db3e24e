/*
 * Reads the argument list GNU-style into GameOptions, or gives the answer that ends the program
 * instead: help, version or a one-line refusal. Each argument starting with a dash is matched
 * against a table of long names by `find`, which accepts a whole name or a prefix only one name
 * shares. The loop takes an option's file after '=' or from the next argument and applies the
 * option. After the loop come the checks on a stray argument and on combinations. `helpText` and
 * `versionText` build the two informational answers.
 */
#include "core/command_line.h"

#include <array>
#include <string>
#include <string_view>

namespace novaferry {
namespace {

enum class Option { help, version, record, force, watch };

struct LongOption {
  std::string_view name;
  Option option;
  bool takesFile;
};

// The table's order decides nothing, since a whole match returns at once and a prefix matching two
// names is refused.
constexpr std::array<LongOption, 5> longOptions{{{"help", Option::help, false},
                                                 {"version", Option::version, false},
                                                 {"record", Option::record, true},
                                                 {"force", Option::force, false},
                                                 {"watch", Option::watch, true}}};

// The option a name stands for, whole or by a prefix no other shares.
const LongOption* find(std::string_view name) {
  const LongOption* found = nullptr;
  for (const LongOption& candidate : longOptions) {
    if (candidate.name == name) {
      return &candidate;
    }
    // An empty name matches no prefix, so "--=x" is refused. A second prefix match makes the name
    // ambiguous and gives null.
    if (!name.empty() && candidate.name.starts_with(name)) {
      if (found != nullptr) {
        return nullptr;
      }
      found = &candidate;
    }
  }
  return found;
}

CommandLineAnswer refuse(std::string why) {
  return {CommandLineAnswer::Kind::refused, std::move(why)};
}

}  // namespace

std::optional<CommandLineAnswer> readCommandLine(const std::vector<std::string>& arguments,
                                                 GameOptions& chosen) {
  std::optional<std::string> firstArgument;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& given = arguments[i];
    // A lone "-" and anything not starting with a dash, or anything after "--", is a plain
    // argument. Only the first is kept and it is refused after the loop, so in "x --help" help
    // still wins.
    if (optionsEnded || given.size() < 2 || given[0] != '-') {
      if (!firstArgument) {
        firstArgument = given;
      }
      continue;
    }
    if (given == "--") {
      optionsEnded = true;
      continue;
    }
    if (!given.starts_with("--")) {
      // Only the dash and the first letter are quoted: "-abc" is refused as '-a'.
      return refuse("unknown option '" + given.substr(0, 2) + "'");
    }
    const std::size_t equals = given.find('=');
    // Without '=', equals is npos, so the count wraps to a huge number and substr takes the rest.
    // With '=', "--rec=f" gives equals 5 and the name "rec".
    const std::string_view name = std::string_view(given).substr(2, equals - 2);
    const LongOption* option = find(name);
    // A value given by '=' to an option that takes no file is refused, e.g. "--force=yes".
    if (option == nullptr || (!option->takesFile && equals != std::string::npos)) {
      return refuse("unknown option '" + given + "'");
    }
    std::string file;
    if (option->takesFile) {
      if (equals != std::string::npos) {
        file = given.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken as the file even if it starts with a dash: "--record --force"
        // records into a file named "--force". The ++i keeps it from being read again.
        file = arguments[++i];
      } else {
        return refuse("option '" + given + "' needs a file name");
      }
    }
    // Help and version answer at once, before the checks after the loop. A repeated --record or
    // --watch overwrites its file, so the last one wins.
    switch (option->option) {
      case Option::help:
        return CommandLineAnswer{CommandLineAnswer::Kind::help, {}};
      case Option::version:
        return CommandLineAnswer{CommandLineAnswer::Kind::version, {}};
      case Option::record:
        chosen.record = file;
        break;
      case Option::force:
        chosen.force = true;
        break;
      case Option::watch:
        chosen.watch = file;
        break;
    }
  }
  // The refusals are checked in this order: a stray argument, then --record with --watch, then
  // --force without --record.
  if (firstArgument) {
    return refuse("unexpected argument '" + *firstArgument + "'");
  }
  if (chosen.record && chosen.watch) {
    return refuse("--record and --watch cannot go together");
  }
  if (chosen.force && !chosen.record) {
    return refuse("--force goes with --record");
  }
  return std::nullopt;
}

std::string helpText(std::string_view gamepads, std::string_view exitStatus) {
  // The fixed text stops before its last sentence ends, so `gamepads` is appended straight after
  // "closes the" and must carry on from there.
  std::string text =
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
      "toggles fullscreen. Enter, Space, Escape or a click on OK closes the\n";
  text.append(gamepads).append("\n").append(exitStatus);
  return text;
}

std::string versionText() {
  // NOVAFERRY_VERSION must be a string literal, since it is joined to the others at compile time.
  return "novaferry " NOVAFERRY_VERSION
         "\n"
         "Copyright (c) 2026 The NOVAFERRY developers\n"
         "MIT License: you may use, copy, change and share it; it comes with no warranty.\n";
}

}  // namespace novaferry

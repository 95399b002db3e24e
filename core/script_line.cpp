/*
 * Reads one script line into a ScriptLine. Words hands out blank-separated views of the line
 * without copying. The first word picks the command, and its arguments are then read as key codes,
 * a tick count or random values. Every failure is a ScriptError whose message quotes at most a
 * short prefix of the bad word.
 */
#include "core/script_line.h"

#include <algorithm>
#include <string>

namespace novaferry {
namespace {

// The words of a script line, taken one at a time: a line may hold millions.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // The next word; empty after the last.
  std::string_view next() {
    // A line of only blanks empties the rest, so every later call returns empty too.
    const std::size_t start = rest_.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
      rest_ = {};
      return {};
    }
    rest_.remove_prefix(start);
    // For the last word find_first_of gives npos, and the min clamps it to the rest's size.
    const std::size_t end = std::min(rest_.find_first_of(kBlanks), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::string_view rest_;
};

// Collects the remaining words, at least lo and at most hi. It throws as soon as word hi+1
// appears, so an overlong line is never gathered whole. For example, `key 1 2 3` fails on the 3.
std::vector<std::string_view> arguments(Words& words, std::string_view cmd, std::size_t lo,
                                        std::size_t hi) {
  std::vector<std::string_view> w;
  for (std::string_view a = words.next(); !a.empty(); a = words.next()) {
    if (w.size() == hi) {
      throw ScriptError{std::string(cmd) + ": too many arguments"};
    }
    w.push_back(a);
  }
  if (w.size() < lo) {
    throw ScriptError{std::string(cmd) + ": missing argument"};
  }
  return w;
}

}  // namespace

ScriptLine parseScriptLine(std::string_view line) {
  Words words(line);
  const std::string_view cmd = words.next();
  ScriptLine parsed;
  // Only the first word decides a comment: `#` later in a line is read as an argument.
  if (cmd.empty() || cmd[0] == '#') {
    return parsed;
  }
  if (cmd == "key") {
    const std::vector<std::string_view> w = arguments(words, cmd, 1, 2);
    parsed.kind = ScriptLine::Kind::key;
    // The 0..65535 range check keeps the cast to uint16 lossless.
    parsed.keyCode = static_cast<std::uint16_t>(parseWhole(w[0], 0, 65535, "key code"));
    parsed.shift =
        static_cast<std::uint16_t>(w.size() > 1 ? parseWhole(w[1], 0, 65535, "modifier state") : 0);
  } else if (cmd == "tick") {
    const std::vector<std::string_view> w = arguments(words, cmd, 0, 1);
    parsed.kind = ScriptLine::Kind::tick;
    // A bare `tick` is one firing; `tick 0` is allowed and plays as nothing.
    parsed.ticks = w.empty() ? 1 : parseWhole(w[0], 0, 2147483647, "tick count");
  } else if (cmd == "rand") {
    // All of the line's values or none of them.
    parsed.kind = ScriptLine::Kind::rand;
    // rand has no upper count and reads values one by one instead of through arguments.
    for (std::string_view v = words.next(); !v.empty(); v = words.next()) {
      parsed.randoms.push_back(parseRandom(v));
    }
    if (parsed.randoms.empty()) {
      throw ScriptError{"rand: missing argument"};
    }
  } else {
    throw ScriptError{"unknown command '" + quote(cmd) + "'"};
  }
  return parsed;
}

}  // namespace novaferry

#include "tools/replay/replay.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"
#include "tools/replay/event_json.h"
#include "tools/replay/scripted_platform.h"

namespace novaferry {

namespace {

struct ScriptError {
  std::string message;
};

// The output can no longer be written; error is the failing call's errno.
struct WriteFailed {
  int error;
};

// A stream keeps no reason for a failure: the failing system call left it in
// errno, or nothing did.
const char* reason(int error) {
  return std::strerror(error != 0 ? error : EIO);
}

// A bad word as an error line quotes it: never more than a short prefix, so
// that a huge line makes a short message.
std::string quote(const std::string& word) {
  constexpr std::size_t kShown = 32;
  return word.size() <= kShown ? word : word.substr(0, kShown) + "...";
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) {
    out.push_back(w);
  }
  return out;
}

long long parseWhole(const std::string& word, long long lo, long long hi, const char* what) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size()) {
    throw ScriptError{"bad number '" + quote(word) + "'"};
  }
  if (v < lo || v > hi) {
    throw ScriptError{std::string(what) + " " + quote(word) + " out of range " +
                      std::to_string(lo) + ".." + std::to_string(hi)};
  }
  return v;
}

// Whether a decimal text stands for a value below 1: its first significant
// digit, exponent included, lies right of the point.
bool decimalBelowOne(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    if (digits.starts_with('+')) {
      digits.remove_prefix(1);
    }
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  }
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t lead = mantissa.find_first_not_of("0.");
  if (lead == std::string_view::npos) {
    return true;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const long long power = lead < point ? static_cast<long long>(point - lead) - 1
                                       : -static_cast<long long>(lead - point);
  return power + exponent < 0;
}

// The platform's numbers are single precision: round toward zero so that a
// value just below 1 never becomes 1, even where the double already did.
// Not every standard library the driver is built with reads a double with
// std::from_chars; strtod in the program's "C" locale reads the same decimal
// forms once a sign, hexadecimal and leading blanks are ruled out.
float parseRandom(const std::string& word) {
  const bool decimal = !word.empty() && word[0] != '+' &&
                       !std::isspace(static_cast<unsigned char>(word[0])) &&
                       word.find_first_of("xXpP") == std::string::npos;
  char* end = nullptr;
  errno = 0;
  double v = decimal ? std::strtod(word.c_str(), &end) : 0.0;
  if (!decimal || end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(v)) {
    throw ScriptError{"bad number '" + quote(word) + "'"};
  }
  if (v == 1.0 && decimalBelowOne(word)) {
    v = std::nextafter(1.0, 0.0);
  }
  if (!(v >= 0.0 && v < 1.0)) {
    throw ScriptError{"random value " + quote(word) + " out of range 0 <= V < 1"};
  }
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) {
    f = std::nextafter(f, 0.0f);
  }
  return f;
}

int cannotRead(std::ostream& err, std::string_view scriptName, int error) {
  err << "novaferry-replay: cannot read " << scriptName << ": " << reason(error) << '\n';
  return 2;
}

class Replay {
 public:
  explicit Replay(std::ostream& out) : out_(out), game_(platform_) {}

  void load() {
    platform_.beginEvent();
    game_.Form_Load();
    emit("load");
  }

  // Plays the script to its end or to its first bad line; returns the exit
  // status. The lines so far are flushed before any error is reported.
  int play(std::istream& script, std::string_view scriptName, std::ostream& err) {
    std::string line;
    for (long lineNo = 1;; ++lineNo) {
      errno = 0;
      const bool gotLine = static_cast<bool>(std::getline(script, line));
      // A script tied to the output (standard input) flushes it first.
      failIfUnwritten();
      if (!gotLine) {
        break;
      }
      const std::vector<std::string> w = words(line);
      if (w.empty() || w[0][0] == '#') {
        continue;
      }
      try {
        run(w);
      } catch (const ScriptError& e) {
        flush();
        err << "line " << lineNo << ": " << e.message << '\n';
        return 2;
      } catch (const RandomQueueEmpty& e) {
        flush();
        err << "line " << lineNo << ": " << e.what() << '\n';
        return 2;
      }
    }
    const int readError = errno;
    flush();
    return script.bad() ? cannotRead(err, scriptName, readError) : 0;
  }

  void run(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "key") {
      expectArgs(w, 2, 3);
      auto keyCode = static_cast<std::uint16_t>(parseWhole(w[1], 0, 65535, "key code"));
      const auto shift = static_cast<std::uint16_t>(
          w.size() > 2 ? parseWhole(w[2], 0, 65535, "modifier state") : 0);
      platform_.beginEvent();
      game_.Form_KeyDown(keyCode, shift);
      emit("key");
    } else if (cmd == "tick") {
      expectArgs(w, 1, 2);
      const long long n = w.size() > 1 ? parseWhole(w[1], 0, 2147483647, "tick count") : 1;
      for (long long i = 0; i < n; ++i) {
        fire();
      }
    } else if (cmd == "rand") {
      expectArgs(w, 2, w.size());
      std::vector<float> values;
      for (std::size_t i = 1; i < w.size(); ++i) {
        values.push_back(parseRandom(w[i]));
      }
      for (const float r : values) {
        platform_.queueRandom(r);
      }
    } else {
      throw ScriptError{"unknown command '" + quote(cmd) + "'"};
    }
  }

 private:
  static void expectArgs(const std::vector<std::string>& w, std::size_t lo, std::size_t hi) {
    if (w.size() < lo) {
      throw ScriptError{w[0] + ": missing argument"};
    }
    if (w.size() > hi) {
      throw ScriptError{w[0] + ": too many arguments"};
    }
  }

  // A firing goes to whichever timer runs at that moment, Timer1 first.
  void fire() {
    platform_.beginEvent();
    if (platform_.timer1 > 0) {
      game_.Timer1_Timer();
      emit("Timer1");
    } else if (platform_.timer2 > 0) {
      game_.Timer2_Timer();
      emit("Timer2");
    } else {
      emit("none");
    }
  }

  // Checked after every line, so that a failed output stops even a long tick
  // at once.
  void emit(std::string_view ev) {
    errno = 0;
    writeEventJson(out_, ev, game_.state(), platform_);
    failIfUnwritten();
  }

  // The errno of the failed write, read before throwing may change it.
  void failIfUnwritten() const {
    if (!out_) {
      const int error = errno;
      throw WriteFailed{error};
    }
  }

  void flush() {
    errno = 0;
    out_.flush();
    failIfUnwritten();
  }

  std::ostream& out_;
  ScriptedPlatform platform_;
  Game game_;
};

}  // namespace

int runReplay(std::istream& script, std::string_view scriptName, std::ostream& out,
              std::ostream& err) {
  if (!script) {
    return cannotRead(err, scriptName, errno);
  }
  Replay replay(out);
  try {
    replay.load();
    return replay.play(script, scriptName, err);
  } catch (const WriteFailed& e) {
    err << "novaferry-replay: cannot write the output: " << reason(e.error) << '\n';
    return 1;
  }
}

}  // namespace novaferry

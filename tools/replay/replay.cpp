#include "tools/replay/replay.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"
#include "tools/replay/error_text.h"
#include "tools/replay/event_json.h"
#include "tools/replay/script_numbers.h"
#include "tools/replay/scripted_platform.h"

namespace novaferry {

namespace {

// The output can no longer be written; error is the failing call's errno.
struct WriteFailed {
  int error;
};

// The script can no longer be read; error is the failing call's errno.
struct ReadFailed {
  int error;
};

// The words of a script line, taken one at a time: a line may hold millions.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // The next word; empty after the last.
  std::string_view next() {
    const std::size_t start = rest_.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
      rest_ = {};
      return {};
    }
    rest_.remove_prefix(start);
    const std::size_t end = std::min(rest_.find_first_of(kBlanks), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::string_view rest_;
};

int cannotWrite(std::ostream& err, int error) {
  err << "novaferry-replay: cannot write the output: " << errorText(error) << '\n';
  return 1;
}

int cannotRead(std::ostream& err, std::string_view scriptName, int error) {
  err << "novaferry-replay: cannot read " << scriptName << ": " << errorText(error) << '\n';
  return 2;
}

class Replay {
 public:
  explicit Replay(std::ostream& out) : out_(out), game_(platform_) {}

  long lineNo() const { return lineNo_; }

  void load() {
    platform_.beginEvent();
    game_.Form_Load();
    emit("load");
  }

  // Plays the script to its end or to its first bad line; returns the exit
  // status. The lines so far are flushed before any error is reported.
  int play(std::istream& script, std::ostream& err) {
    std::string line;
    for (lineNo_ = 1; nextLine(script, line); ++lineNo_) {
      try {
        run(line);
      } catch (const ScriptError& e) {
        flush();
        err << "line " << lineNo_ << ": " << e.message << '\n';
        return 2;
      } catch (const RandomQueueEmpty& e) {
        flush();
        err << "line " << lineNo_ << ": " << e.what() << '\n';
        return 2;
      }
    }
    flush();
    return 0;
  }

  void run(std::string_view line) {
    Words words(line);
    const std::string_view cmd = words.next();
    if (cmd.empty() || cmd[0] == '#') {
      return;
    }
    if (cmd == "key") {
      const std::vector<std::string_view> w = arguments(words, cmd, 1, 2);
      auto keyCode = static_cast<std::uint16_t>(parseWhole(w[0], 0, 65535, "key code"));
      const auto shift = static_cast<std::uint16_t>(
          w.size() > 1 ? parseWhole(w[1], 0, 65535, "modifier state") : 0);
      platform_.beginEvent();
      game_.Form_KeyDown(keyCode, shift);
      emit("key");
    } else if (cmd == "tick") {
      const std::vector<std::string_view> w = arguments(words, cmd, 0, 1);
      const long long n = w.empty() ? 1 : parseWhole(w[0], 0, 2147483647, "tick count");
      for (long long i = 0; i < n; ++i) {
        fire();
      }
    } else if (cmd == "rand") {
      // All of the line's values or none of them.
      std::vector<float> values;
      for (std::string_view v = words.next(); !v.empty(); v = words.next()) {
        values.push_back(parseRandom(v));
      }
      if (values.empty()) {
        throw ScriptError{"rand: missing argument"};
      }
      for (const float r : values) {
        platform_.queueRandom(r);
      }
    } else {
      throw ScriptError{"unknown command '" + quote(cmd) + "'"};
    }
  }

  // Whether the lines so far could be written; if not, says so on err.
  bool flushed(std::ostream& err) {
    try {
      flush();
      return true;
    } catch (const WriteFailed& e) {
      cannotWrite(err, e.error);
      return false;
    }
  }

 private:
  void flush() {
    errno = 0;
    out_.flush();
    failIfUnwritten();
  }

  // The next line of the script, false at its end. A script tied to the
  // output (standard input) flushes it first.
  bool nextLine(std::istream& script, std::string& line) {
    errno = 0;
    bool got = false;
    try {
      got = static_cast<bool>(std::getline(script, line));
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      throw ReadFailed{errno};
    }
    failIfUnwritten();
    return got;
  }

  static std::vector<std::string_view> arguments(Words& words, std::string_view cmd, std::size_t lo,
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

  std::ostream& out_;
  ScriptedPlatform platform_;
  Game game_;
  long lineNo_ = 0;
};

}  // namespace

int runReplay(std::istream& script, std::string_view scriptName, std::ostream& out,
              std::ostream& err) {
  if (!script) {
    return cannotRead(err, scriptName, errno);
  }
  // A failed read comes back as the failure itself, so that running out of
  // memory for a huge line is not taken for an unreadable script.
  script.exceptions(std::ios::badbit);
  Replay replay(out);
  try {
    replay.load();
    return replay.play(script, err);
  } catch (const WriteFailed& e) {
    return cannotWrite(err, e.error);
  } catch (const ReadFailed& e) {
    return replay.flushed(err) ? cannotRead(err, scriptName, e.error) : 1;
  } catch (const std::bad_alloc&) {
    if (!replay.flushed(err)) {
      return 1;
    }
    err << "novaferry-replay: out of memory";
    if (replay.lineNo() > 0) {
      err << " at line " << replay.lineNo();
    }
    err << '\n';
    return 3;
  }
}

}  // namespace novaferry

#include "tools/replay/replay.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/script_line.h"
#include "rules/game.h"
#include "tools/replay/error_text.h"
#include "tools/replay/event_json.h"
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
    const ScriptLine parsed = parseScriptLine(line);
    switch (parsed.kind) {
      case ScriptLine::Kind::nothing:
        break;
      case ScriptLine::Kind::key: {
        std::uint16_t keyCode = parsed.keyCode;
        platform_.beginEvent();
        game_.Form_KeyDown(keyCode, parsed.shift);
        emit("key");
        break;
      }
      case ScriptLine::Kind::tick:
        for (long long i = 0; i < parsed.ticks; ++i) {
          fire();
        }
        break;
      case ScriptLine::Kind::rand:
        for (const float r : parsed.randoms) {
          platform_.queueRandom(r);
        }
        break;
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

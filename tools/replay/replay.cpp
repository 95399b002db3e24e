#include "tools/replay/replay.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/game.h"
#include "tools/replay/event_json.h"
#include "tools/replay/scripted_platform.h"

namespace novaferry {

namespace {

struct ScriptError {
  std::string message;
};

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
    throw ScriptError{"bad number '" + word + "'"};
  }
  if (v < lo || v > hi) {
    throw ScriptError{std::string(what) + " " + word + " out of range " + std::to_string(lo) +
                      ".." + std::to_string(hi)};
  }
  return v;
}

// The platform's numbers are single precision: round toward zero so that a
// value just below 1 never becomes 1.
float parseRandom(const std::string& word) {
  double v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) {
    throw ScriptError{"bad number '" + word + "'"};
  }
  if (!(v >= 0.0 && v < 1.0)) {
    throw ScriptError{"random value " + word + " out of range 0 <= V < 1"};
  }
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) {
    f = std::nextafter(f, 0.0f);
  }
  return f;
}

class Replay {
 public:
  explicit Replay(std::ostream& out) : out_(out), game_(platform_) {}

  void load() {
    platform_.beginEvent();
    game_.Form_Load();
    emit("load");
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
      throw ScriptError{"unknown command '" + cmd + "'"};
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

  void emit(std::string_view ev) { writeEventJson(out_, ev, game_.state(), platform_); }

  std::ostream& out_;
  ScriptedPlatform platform_;
  Game game_;
};

}  // namespace

int runReplay(std::istream& script, std::ostream& out, std::ostream& err) {
  Replay replay(out);
  replay.load();
  std::string line;
  for (long lineNo = 1; std::getline(script, line); ++lineNo) {
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#') {
      continue;
    }
    try {
      replay.run(w);
    } catch (const ScriptError& e) {
      out.flush();
      err << "line " << lineNo << ": " << e.message << '\n';
      return 2;
    } catch (const RandomQueueEmpty& e) {
      out.flush();
      err << "line " << lineNo << ": " << e.what() << '\n';
      return 2;
    }
  }
  out.flush();
  return 0;
}

}  // namespace novaferry

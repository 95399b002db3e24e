/*
 * Reads a recording into numbered lines, then plays them through a Session one step at a time.
 * step asks waitingFor what holds the next line: an open box, the title screen before a key, or
 * the running timer's deadline. Once that has passed, or when untimed, it plays the line.
 * holdUntil_ is the shared hold deadline; box closes and game overs set it, and unpausing pushes
 * it later. The constructor switches the form to fed random numbers and the destructor switches it
 * back.
 */
#include "core/playback.h"

#include <utility>

namespace novaferry {

std::vector<RecordedLine> readRecording(std::string_view text, long& badLine) {
  std::vector<RecordedLine> lines;
  // Every line counts, blank and comment ones too, so numbers match the file even though
  // nothing-lines are dropped.
  long number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      badLine = number;
      throw ScriptError{"the line is not whole (the recording stopped while writing it)"};
    }
    try {
      ScriptLine line = parseScriptLine(text.substr(0, end));
      if (line.kind != ScriptLine::Kind::nothing) {
        lines.push_back(RecordedLine{number, std::move(line)});
      }
    } catch (const ScriptError&) {
      // Set before rethrowing so the caller can prefix "line N: ".
      badLine = number;
      throw;
    }
    // Skips the '\n'; a '\r' before it stays in the line and is a blank to the parser.
    text.remove_prefix(end + 1);
  }
  return lines;
}

Playback::Playback(Session& session, std::vector<RecordedLine> lines, TickTime now)
    : session_(session), lines_(std::move(lines)), holdUntil_(now + titleShown) {
  session_.form().feedRandoms(true);
}

Playback::~Playback() {
  session_.form().feedRandoms(false);
}

PlaybackPosition Playback::position() const {
  return PlaybackPosition{lineNumber(), ticksDone_};
}

long Playback::lineNumber() const {
  // At the end this points one past the last recorded line's number, or to 1 for an empty
  // recording.
  return ended() ? (lines_.empty() ? 1 : lines_.back().number + 1) : lines_[next_].number;
}

Playback::Wait Playback::waitingFor(TickTime& until) const {
  Form1& form = session_.form();
  // An open box holds whatever line is next. This is the only branch that does not read
  // lines_[next_], whose other uses need a line left.
  if (form.boxOpen()) {
    until = holdUntil_;
    return Wait::box;
  }
  const ScriptLine& line = lines_[next_].line;
  const bool timerRuns =
      form.timers().running(TimerId::Timer1) || form.timers().running(TimerId::Timer2);
  // A key with no timer running is the key that starts a game from the title, so it waits out
  // titleShown.
  if (line.kind == ScriptLine::Kind::key && !timerRuns) {
    until = holdUntil_;
    return Wait::title;
  }
  if (line.kind == ScriptLine::Kind::tick && line.ticks > 0 && timerRuns) {
    // Timer1 is preferred, the same choice Session::fire makes.
    const TimerId id = form.timers().running(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2;
    until = form.timers().timer(id).deadline();
    return Wait::timer;
  }
  return Wait::nothing;
}

bool Playback::step(TickTime now, bool timed) {
  if (ended()) {
    return false;
  }
  Form1& form = session_.form();
  TickTime until{};
  const Wait wait = waitingFor(until);
  // Untimed steps (runAll) ignore every hold.
  if (timed && wait != Wait::nothing && now < until) {
    return false;
  }
  // Closing the box does not use up the line; it starts the title hold for the key that follows.
  if (wait == Wait::box) {
    form.closeBox();
    holdUntil_ = now + titleShown;
    return true;
  }
  try {
    play(lines_[next_].line, wait == Wait::timer, now);
  } catch (const RandomsRanOut&) {
    // next_ is not advanced, so position().line names the line that ran short of numbers.
    throw ScriptError{"random queue empty"};
  }
  return true;
}

void Playback::play(const ScriptLine& line, bool timerDue, TickTime now) {
  Form1& form = session_.form();
  bool lineDone = true;
  switch (line.kind) {
    case ScriptLine::Kind::nothing:
      break;
    case ScriptLine::Kind::rand:
      form.fedRandoms().insert(form.fedRandoms().end(), line.randoms.begin(), line.randoms.end());
      break;
    case ScriptLine::Kind::key:
      session_.keyDown(line.keyCode, line.shift);
      break;
    case ScriptLine::Kind::tick:
      if (line.ticks > 0) {
        // When the step waited on the timer's deadline, that timer is fired at now so its schedule
        // moves on.
        if (timerDue) {
          const TimerId id =
              form.timers().running(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2;
          form.timers().timer(id).fire(now);
        }
        session_.fire();
        // A `tick 3` line takes three steps, with ticksDone_ going 1, 2, 3. A `tick 0` line keeps
        // lineDone true and is passed over at once.
        lineDone = ++ticksDone_ == line.ticks;
        if (form.boxOpen()) {
          // This firing opened the game-over box, so closing it waits boxShown.
          holdUntil_ = now + boxShown;
        }
      }
      break;
  }
  if (lineDone) {
    ++next_;
    ticksDone_ = 0;
  }
}

void Playback::runDue(TickTime now) {
  while (!paused_ && step(now, true)) {
  }
}

void Playback::runAll(PlaybackPosition until) {
  const TickTime now = std::chrono::steady_clock::now();
  for (;;) {
    const PlaybackPosition at = position();
    // A stop line of 0 never matches, so play runs to the end. One `now` serves every step, since
    // none waits.
    if (until.line > 0 && at.line == until.line && at.ticks == until.ticks) {
      return;
    }
    if (!step(now, false)) {
      return;
    }
  }
}

int Playback::millisecondsToWait(TickTime now) const {
  if (paused_ || ended()) {
    return -1;
  }
  TickTime until{};
  // 0 means step can play at once.
  return waitingFor(until) == Wait::nothing ? 0 : millisecondsUntil(until, now);
}

void Playback::setPaused(bool paused, TickTime now) {
  // A hold goes on from where the pause stopped it; the timers resume with
  // one tick, as after any stall.
  if (!paused_ && paused) {
    pausedAt_ = now;
  } else if (paused_ && !paused) {
    holdUntil_ += now - pausedAt_;
  }
  paused_ = paused;
}

void backToTitle(Session& session) {
  Form1& form = session.form();
  if (form.boxOpen()) {
    form.closeBox();
  }
  // Feeding is switched off before Form_Load, so anything it draws comes from the random source.
  form.feedRandoms(false);
  form.setTimerInterval(TimerId::Timer1, 0);
  form.setTimerInterval(TimerId::Timer2, 0);
  form.setTitleVisible(true);
  session.game().Form_Load();
}

void Playback::leave() {
  // Making ended() true stops step and millisecondsToWait from playing any further.
  next_ = lines_.size();
  backToTitle(session_);
}

}  // namespace novaferry

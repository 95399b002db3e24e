#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_timers.h"
#include "core/script_line.h"
#include "core/session.h"

namespace novaferry {

// A recording's line that does something, with its place in the file.
struct RecordedLine {
  long number = 0;
  ScriptLine line;
};

// Reads a whole recording, in the replay driver's script format, before any
// of it is shown. Throws ScriptError with the message that follows
// "line N: ", N in `badLine`: a line it cannot read, or a last line with no
// line break, which was being written when the recording stopped.
std::vector<RecordedLine> readRecording(std::string_view text, long& badLine);

// Takes a game, wherever it stands, back to its title screen as a window
// just loaded shows it, with the random source's own numbers.
void backToTitle(Session& session);

// Where a played recording stands: every line before `line` played, and
// `ticks` firings of `line` when that is a `tick` line.
struct PlaybackPosition {
  long line = 0;
  long long ticks = 0;
};

// A recorded session played again through a Session: its keys and firings
// go to the rules, its random numbers are what the rules draw. Played at the
// game's own pace, each firing waits for the timer, as in play; the
// game-over box stays up for `boxShown` and the title screen for
// `titleShown` before the key that starts the next game, times the recording
// does not hold.
class Playback {
 public:
  static constexpr std::chrono::milliseconds boxShown{2000};
  static constexpr std::chrono::milliseconds titleShown{1000};

  Playback(Session& session, std::vector<RecordedLine> lines, TickTime now);
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  // Plays what is due at `now`. Throws ScriptError, naming the line in
  // `position().line`, when the rules draw a number the recording lacks.
  void runDue(TickTime now);
  // Plays everything at once, as fast as it goes, up to `until` (the end when
  // its line is 0); a box is closed as soon as more is to be played.
  void runAll(PlaybackPosition until = {});
  // Milliseconds until something is due, -1 when paused or at the end.
  int millisecondsToWait(TickTime now) const;

  void setPaused(bool paused, TickTime now);
  bool paused() const { return paused_; }
  bool ended() const { return next_ == lines_.size(); }
  PlaybackPosition position() const;
  // The line the next step plays, for a message about it.
  long lineNumber() const;

  // Takes the game back to its title screen, for live play with the random
  // source's own numbers; the playback is over.
  void leave();

 private:
  enum class Wait { nothing, box, title, timer };
  // What the next step waits for, and until when.
  Wait waitingFor(TickTime& until) const;
  // Plays the next step; when `timed`, only once it is due at `now`. False
  // when it is not due yet or there is none.
  bool step(TickTime now, bool timed);
  // Plays `line` once: all of it, or one firing of a `tick` line.
  void play(const ScriptLine& line, bool timerDue, TickTime now);

  Session& session_;
  std::vector<RecordedLine> lines_;
  std::size_t next_ = 0;
  long long ticksDone_ = 0;
  TickTime holdUntil_;
  bool paused_ = false;
  TickTime pausedAt_{};
};

}  // namespace novaferry

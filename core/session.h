#pragma once

#include <cstdint>

#include "core/form1.h"
#include "core/game_timers.h"
#include "core/session_recorder.h"
#include "rules/game.h"

namespace novaferry {

// The game on its window, as a binding drives it: the player's keys and
// clicks and the passing time go in here, one at a time. While the game-over
// box is open it takes them instead of the game.
class Session {
 public:
  explicit Session(Form1& form) : form_(form), game_(form) {}

  Form1& form() { return form_; }
  Game& game() { return game_; }

  // A key-down, with the desktop's key code and modifier state. Enter, Space
  // and Escape close an open box; any other key is dropped while it is open.
  void keyDown(std::uint16_t keyCode, std::uint16_t shift);
  // The pointer's button went down or up at (x, y) of the playfield: down and
  // up on the box's button close it.
  void pointerDown(int x, int y);
  void pointerUp(int x, int y);
  // Runs the timers due at `now`; none runs while the box is open.
  void runDue(TickTime now);
  // Fires the timer that runs now, as a recording's `tick` does: Timer1 if
  // it runs, else Timer2, else none. False when none ran.
  bool fire();

  // From now on every key that reaches the rules, every firing and every
  // random number drawn goes to `recorder` too; null stops that. It is
  // flushed at each game over.
  void record(SessionRecorder* recorder);

 private:
  void fire(TimerId id);

  Form1& form_;
  Game game_;
  SessionRecorder* recorder_ = nullptr;
  bool pressedOnButton_ = false;
};

}  // namespace novaferry

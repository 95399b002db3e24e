#pragma once

#include <array>
#include <chrono>

#include "rules/game.h"
#include "rules/platform.h"

namespace novaferry {

using TickTime = std::chrono::steady_clock::time_point;
using TickDuration = std::chrono::steady_clock::duration;

// Both timers tick every 15.625 ms, 64 ticks a second: the rate a classic
// desktop timer asked for 1 ms really delivered, and the rate the game's
// speeds (5 pixels per tick for the taxi) were tuned to.
inline constexpr TickDuration tickPeriod = std::chrono::microseconds(15625);

// A tick this late is a stall of the machine (a hidden page, a suspended
// laptop, a debugger), not a slow wake-up.
inline constexpr TickDuration stallAfter = std::chrono::milliseconds(100);

// When the tick after one due at `deadline` and fired at `now` is due: one
// period after `deadline`, so that late wake-ups neither add up to drift nor
// slow the game down on a busy machine (the few ticks they cost run at once),
// unless the tick fired more than `stallAfter` late; then one period after
// `now`, so that the ticks missed in a stall are dropped rather than run in a
// burst.
TickTime nextDeadline(TickTime deadline, TickTime now, TickDuration period);

// Whole milliseconds to sleep until `deadline`, rounded up so that the sleep
// never ends before it; 0 when it has passed.
int millisecondsUntil(TickTime deadline, TickTime now);

// The earlier of two waits in milliseconds, each -1 for none.
constexpr int earlierWait(int a, int b) {
  return a < 0 || b < 0 ? (a < b ? b : a) : (a < b ? a : b);
}

// One interval timer paced by an absolute deadline.
class TickTimer {
 public:
  // 0 stops the timer; any other interval runs it at the tick period. A timer
  // that was stopped has its first tick one period from `now`; one that runs
  // keeps its pace.
  void setInterval(int interval, TickTime now);

  bool running() const { return running_; }
  TickTime deadline() const { return deadline_; }
  bool due(TickTime now) const { return running_ && now >= deadline_; }
  // Call when the tick due now is taken, before the tick runs.
  void fire(TickTime now) { deadline_ = nextDeadline(deadline_, now, tickPeriod); }

 private:
  bool running_ = false;
  TickTime deadline_{};
};

// Timer1 and Timer2 of the window, both paced by the clock the binding reads
// and hands in as `now`.
class GameTimers {
 public:
  void setInterval(TimerId id, int interval, TickTime now) { timer(id).setInterval(interval, now); }
  bool running(TimerId id) const { return timer(id).running(); }

  // Milliseconds until the next running timer is due, or -1 when none runs and
  // only an event can wake the game.
  int millisecondsToWait(TickTime now) const;
  // Fires each timer that is due at `now`, Timer1 before Timer2, at most once each.
  void runDue(Game& game, TickTime now);

  TickTimer& timer(TimerId id) { return timers_[id == TimerId::Timer1 ? 0 : 1]; }
  const TickTimer& timer(TimerId id) const { return timers_[id == TimerId::Timer1 ? 0 : 1]; }

 private:
  std::array<TickTimer, 2> timers_{};
};

}  // namespace novaferry

/*
 * Paces Timer1 and Timer2 by absolute deadlines. `setInterval` starts or stops a timer,
 * `millisecondsToWait` tells the binding how long to sleep, and `runDue` fires each due timer
 * once, moving its deadline on before the rules' handler runs.
 */
#include "core/game_timers.h"

namespace novaferry {

TickTime nextDeadline(TickTime deadline, TickTime now, TickDuration period) {
  // Deadline 0 fired at 20 ms gives 15.625 ms, already past, so the next tick runs at once. Fired
  // at 150 ms, over 100 ms late, it gives 165.625 ms.
  return now - deadline > stallAfter ? now + period : deadline + period;
}

int millisecondsUntil(TickTime deadline, TickTime now) {
  if (deadline <= now) {
    return 0;
  }
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
}

void TickTimer::setInterval(int interval, TickTime now) {
  const bool run = interval > 0;
  // Restarting a running timer keeps its deadline, so a handler that sets the interval again does
  // not shift its pace.
  if (run && !running_) {
    deadline_ = now + tickPeriod;
  }
  running_ = run;
}

int GameTimers::millisecondsToWait(TickTime now) const {
  int wait = -1;
  for (const TickTimer& t : timers_) {
    if (t.running()) {
      wait = earlierWait(wait, millisecondsUntil(t.deadline(), now));
    }
  }
  return wait;
}

void GameTimers::runDue(Game& game, TickTime now) {
  if (timer(TimerId::Timer1).due(now)) {
    timer(TimerId::Timer1).fire(now);
    game.Timer1_Timer();
  }
  if (timer(TimerId::Timer2).due(now)) {
    timer(TimerId::Timer2).fire(now);
    game.Timer2_Timer();
  }
}

}  // namespace novaferry

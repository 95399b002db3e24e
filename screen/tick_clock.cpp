/*
 * Schedules ticks of a fixed period and turns a deadline into a whole-millisecond wait.
 */
#include "screen/tick_clock.h"

namespace novaferry {

TickTime nextDeadline(TickTime deadline, TickTime now, TickDuration period) {
  const TickTime next = deadline + period;
  // A deadline less than half a period ahead restarts from now, so late ticks are not caught up in
  // a burst. With a 50 ms period, running 40 ms late leaves the next deadline 10 ms away, so it
  // moves to now plus 50.
  return next - now < period / 2 ? now + period : next;
}

int millisecondsUntil(TickTime deadline, TickTime now) {
  if (deadline <= now) {
    return 0;
  }
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
}

void TickTimer::setInterval(int interval, TickTime now) {
  const bool run = interval > 0;
  if (run && !running_) {
    deadline_ = now + tickPeriod;
  }
  running_ = run;
}

}  // namespace novaferry

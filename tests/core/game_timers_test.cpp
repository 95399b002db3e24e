/*
 * Checks the tick clock and the timers built on it. Deadlines advance by whole periods from the
 * previous deadline, so late wake-ups do not drift. A short delay is caught up tick by tick, while
 * a longer stall runs one tick and restarts the pace from the wake-up. Sleeps are rounded up to
 * whole milliseconds. GameTimers is then driven against a real Game to show that each due tick
 * runs Timer1's procedure once.
 */
#include "core/game_timers.h"

#include <gtest/gtest.h>

#include <chrono>

#include "harness/null_platform.h"
#include "rules/game.h"

namespace novaferry {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const TickTime start{std::chrono::seconds(1000)};

TEST(TickClock, TheTickPeriodIsSixtyFourTicksASecond) {
  // One second divides evenly into 64 periods, so each period is 15.625 ms.
  EXPECT_EQ(std::chrono::seconds(1) / tickPeriod, 64);
  EXPECT_EQ(std::chrono::seconds(1) % tickPeriod, TickDuration::zero());
}

TEST(TickClock, LateWakeUpsKeepThePaceWithoutDrift) {
  // Sleeping in whole milliseconds wakes up to 2 ms late every time; a
  // minute later the ticks are still on their schedule.
  TickTime deadline = start + tickPeriod;
  for (int tick = 1; tick <= 64 * 60; ++tick) {
    // Lateness cycles through tick * 37 % 2000 microseconds, always under 2 ms.
    const TickTime woke = deadline + microseconds(tick * 37 % 2000);
    deadline = nextDeadline(deadline, woke, tickPeriod);
  }
  EXPECT_EQ(deadline, start + (64 * 60 + 1) * tickPeriod);
}

TEST(TickClock, TicksABusyMachineWokeLateForRunAtOnce) {
  TickTimer timer;
  timer.setInterval(1, start);
  const TickTime onTime = timer.deadline();
  const TickTime woke = onTime + stallAfter;
  int ticks = 0;
  while (timer.due(woke)) {
    timer.fire(woke);
    ++ticks;
  }
  // Seven ticks run, so stallAfter lies between six and seven periods: the deadlines from onTime
  // to onTime + 6 periods are all at or before woke.
  EXPECT_EQ(ticks, 7);
  EXPECT_EQ(timer.deadline(), onTime + 7 * tickPeriod);
}

TEST(TickClock, AfterAStallOnlyOneTickRuns) {
  TickTimer timer;
  timer.setInterval(1, start);
  for (const auto stall :
       {stallAfter + microseconds(1), tickPeriod * 10, TickDuration(std::chrono::seconds(30))}) {
    const TickTime now = timer.deadline() + stall;
    ASSERT_TRUE(timer.due(now));
    timer.fire(now);
    EXPECT_FALSE(timer.due(now));
    // Past stallAfter the missed ticks are dropped and the next deadline counts from the wake-up.
    EXPECT_EQ(timer.deadline(), now + tickPeriod);
  }
}

TEST(TickClock, ATimerStartsOnePeriodOnAndKeepsItsPaceWhenSetAgain) {
  TickTimer timer;
  EXPECT_FALSE(timer.due(start + std::chrono::hours(1)));
  timer.setInterval(1, start);
  EXPECT_FALSE(timer.due(start + tickPeriod - microseconds(1)));
  EXPECT_TRUE(timer.due(start + tickPeriod));

  timer.setInterval(1, start + milliseconds(10));
  // Setting the same interval again keeps the deadline that was set at start.
  EXPECT_EQ(timer.deadline(), start + tickPeriod);

  timer.setInterval(0, start + milliseconds(20));
  EXPECT_FALSE(timer.running());
  EXPECT_FALSE(timer.due(start + std::chrono::hours(1)));
  timer.setInterval(1, start + milliseconds(40));
  EXPECT_EQ(timer.deadline(), start + milliseconds(40) + tickPeriod);
}

TEST(TickClock, TheSleepEndsNoEarlierThanTheDeadline) {
  // 15.625 ms rounds up to 16, and a deadline already reached waits 0.
  EXPECT_EQ(millisecondsUntil(start + tickPeriod, start), 16);
  EXPECT_EQ(millisecondsUntil(start + milliseconds(3), start), 3);
  EXPECT_EQ(millisecondsUntil(start, start), 0);
  EXPECT_EQ(millisecondsUntil(start, start + milliseconds(5)), 0);
}

// The game's own timers: each fired tick runs its procedure, and between ticks
// the binding sleeps as long as nothing is due.
TEST(GameTimers, RunTheRunningTimersProcedureOncePerDueTick) {
  NullPlatform platform;
  Game game(platform);
  game.Form_Load();
  GameTimers timers;
  // -1 means no timer is running, so there is nothing to wait for.
  EXPECT_EQ(timers.millisecondsToWait(start), -1);

  timers.setInterval(TimerId::Timer1, 1, start);
  EXPECT_EQ(timers.millisecondsToWait(start), 16);
  timers.runDue(game, start + tickPeriod / 2);
  EXPECT_EQ(game.state().jikiX, 200);

  // A stall of a whole second still moves the taxi by one step only.
  timers.runDue(game, start + std::chrono::seconds(1));
  EXPECT_EQ(game.state().jikiX, 195);
  EXPECT_EQ(timers.millisecondsToWait(start + std::chrono::seconds(1)), 16);

  timers.setInterval(TimerId::Timer1, 0, start + std::chrono::seconds(1));
  EXPECT_FALSE(timers.running(TimerId::Timer1));
  EXPECT_EQ(timers.millisecondsToWait(start + std::chrono::seconds(1)), -1);
}

}  // namespace
}  // namespace novaferry

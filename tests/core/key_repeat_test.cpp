/*
 * Checks KeyRepeat: the last key pressed repeats after a 500 ms delay and then about thirty times
 * a second, until its own release or stop. After a stall only one repeat comes out. Waits are
 * whole milliseconds rounded up, and -1 means no key is repeating.
 */
#include "core/key_repeat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace novaferry {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

const TickTime start{seconds(1000)};
constexpr std::uint16_t left = 37;
constexpr std::uint16_t up = 38;

// The repeats that come out between `from` and `to`, the loop waking
// whenever it was told to.
int repeatsBetween(KeyRepeat& repeat, TickTime from, TickTime to) {
  int count = 0;
  for (TickTime now = from; now < to;) {
    count += repeat.takeDue(now).has_value();
    const int wait = repeat.millisecondsToWait(now);
    if (wait < 0) {
      break;
    }
    // A wait of 0 steps 100 µs on, so the loop cannot stay at the same instant.
    now += wait == 0 ? microseconds(100) : TickDuration(milliseconds(wait));
  }
  return count;
}

TEST(KeyRepeat, AHeldKeyRepeatsAfterHalfASecondThenThirtyTimesASecond) {
  KeyRepeat repeat;
  repeat.press(left, start);
  EXPECT_EQ(repeat.millisecondsToWait(start), 500);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(499)), std::nullopt);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(500)), left);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(500)), std::nullopt);
  // 33.3 ms to the next one, slept in whole milliseconds without waking early.
  EXPECT_EQ(repeat.millisecondsToWait(start + milliseconds(500)), 34);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(533)), std::nullopt);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(534)), left);

  KeyRepeat held;
  held.press(left, start);
  // Repeats fall at 500 + k * 33.3 ms for k from 0 to 299 before 10.5 s, which makes 300 in all.
  EXPECT_EQ(repeatsBetween(held, start, start + milliseconds(500) + seconds(10)), 300);
}

TEST(KeyRepeat, OnlyTheKeyHeldLastRepeatsAndOnlyItsReleaseStopsIt) {
  KeyRepeat repeat;
  repeat.press(left, start);
  // Pressing Up restarts the delay, so its first repeat is at 300 + 500 = 800 ms.
  repeat.press(up, start + milliseconds(300));
  // The new key waits its own delay.
  EXPECT_EQ(repeat.takeDue(start + milliseconds(500)), std::nullopt);
  EXPECT_EQ(repeat.takeDue(start + milliseconds(800)), up);

  // Releasing Left, which no longer repeats, changes nothing.
  repeat.release(left);
  EXPECT_EQ(repeat.takeDue(start + seconds(1)), up);
  repeat.release(up);
  EXPECT_EQ(repeat.millisecondsToWait(start + seconds(1)), -1);
  EXPECT_EQ(repeat.takeDue(start + seconds(5)), std::nullopt);

  repeat.press(left, start + seconds(6));
  repeat.stop();
  EXPECT_EQ(repeat.millisecondsToWait(start + seconds(6)), -1);
  EXPECT_EQ(repeat.takeDue(start + seconds(7)), std::nullopt);
}

TEST(KeyRepeat, AfterAStallOneRepeatComesOutAndThePaceResumes) {
  KeyRepeat repeat;
  repeat.press(left, start);
  const TickTime woke = start + seconds(3);
  EXPECT_EQ(repeat.takeDue(woke), left);
  EXPECT_EQ(repeat.takeDue(woke), std::nullopt);
  // The pace restarts from the wake-up, not from the missed deadlines.
  EXPECT_EQ(repeat.takeDue(woke + keyRepeatInterval), left);
}

TEST(KeyRepeat, NoKeyHeldNeverWakesTheGame) {
  KeyRepeat repeat;
  EXPECT_EQ(repeat.millisecondsToWait(start), -1);
  EXPECT_EQ(repeat.takeDue(start + seconds(1)), std::nullopt);
}

}  // namespace
}  // namespace novaferry

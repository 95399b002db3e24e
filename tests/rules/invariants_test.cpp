// A long random game, checked after every event against what the rules
// promise, with every allocation counted.
#include <gtest/gtest.h>

#include <random>

#include "harness/allocation_counter.h"
#include "harness/null_platform.h"
#include "rules/game.h"

namespace novaferry {
namespace {

// The four floor lines that cruising cabs must stay on.
bool onFloorLine(int y) {
  return y == 75 || y == 145 || y == 215 || y == 285;
}

TEST(Invariants, HoldOverAMillionTicksOfRandomPlay) {
  NullPlatform platform;
  Game game(platform);
  game.Form_Load();
  const GameState& s = game.state();
  std::mt19937 keys(777);
  long ticks = 0, deliveries = 0, lastScore = 0;

  const long before = allocationCount();
  while (ticks < 1'000'000) {
    // About one loop in six presses a random key with random shift bits.
    if (keys() % 6 == 0) {
      static constexpr std::uint16_t kCodes[] = {37, 38, 39, 40, 32, 16};
      std::uint16_t code = kCodes[keys() % 6];
      game.Form_KeyDown(code, static_cast<std::uint16_t>(keys() % 8));
    }
    if (platform.timer1 > 0) {
      game.Timer1_Timer();
      ++ticks;
      if (s.started == 1) {
        ASSERT_GE(s.jikiX, 60);
        ASSERT_LE(s.jikiX, 404);
        ASSERT_GE(s.jikiY, 75);
        ASSERT_LE(s.jikiY, 285);
      }
    } else if (platform.timer2 > 0) {
      game.Timer2_Timer();
    } else {
      // With neither timer running the game is on the title screen, so a space starts the next
      // game.
      std::uint16_t code = 32;
      game.Form_KeyDown(code, 0);
    }
    // The two timers never run together.
    ASSERT_FALSE(platform.timer1 > 0 && platform.timer2 > 0);
    ASSERT_TRUE(s.carry == 0 || s.carry == 2);
    ASSERT_GE(s.rider, 0);
    ASSERT_LE(s.rider, 3);
    for (int j = 0; j < 2; ++j) {
      if (s.tekiMode[j] == 0) {
        ASSERT_TRUE(onFloorLine(s.tekiY[j])) << s.tekiY[j];
        ASSERT_NE(s.tekiDX[j], 0);
        ASSERT_EQ(s.tekiDY[j], 0);
      } else {
        ASSERT_EQ(s.tekiMode[j], 1);
        // A cab in mode 1 is always in one of the two shaft columns and between the top and bottom
        // lines.
        ASSERT_TRUE(s.tekiX[j] == 105 || s.tekiX[j] == 365) << s.tekiX[j];
        ASSERT_EQ(s.tekiDX[j], 0);
        ASSERT_GE(s.tekiY[j], 75);
        ASSERT_LE(s.tekiY[j], 285);
      }
    }
    if (s.score > lastScore) {
      ++deliveries;
    }
    lastScore = s.score;
  }
  // A million ticks of play must allocate nothing.
  EXPECT_EQ(allocationCount(), before);
  // The run must have reached the interesting parts of the game.
  EXPECT_GT(platform.gameOvers, 100);
  EXPECT_GT(deliveries, 0);
}

}  // namespace
}  // namespace novaferry

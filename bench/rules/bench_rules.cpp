// Nanoseconds per game tick and per key event on a platform that does nothing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "harness/null_platform.h"
#include "rules/game.h"

namespace novaferry {
namespace {

// Plays on: a tick of whichever timer runs, and a key when the game is over.
void BM_Timer1Tick(benchmark::State& state) {
  NullPlatform platform;
  Game game(platform);
  game.Form_Load();
  std::uint16_t key = 32;
  game.Form_KeyDown(key, 0);
  for (auto _ : state) {
    if (platform.timer1 > 0) {
      game.Timer1_Timer();
    } else if (platform.timer2 > 0) {
      game.Timer2_Timer();
    } else {
      key = 32;
      game.Form_KeyDown(key, 0);
    }
  }
}
BENCHMARK(BM_Timer1Tick);

void BM_KeyDown(benchmark::State& state) {
  NullPlatform platform;
  Game game(platform);
  game.Form_Load();
  static constexpr std::uint16_t kArrows[] = {37, 38, 39, 40};
  unsigned i = 0;
  for (auto _ : state) {
    std::uint16_t key = kArrows[i++ & 3];
    game.Form_KeyDown(key, 0);
    benchmark::DoNotOptimize(game.state());
  }
}
BENCHMARK(BM_KeyDown);

}  // namespace
}  // namespace novaferry

BENCHMARK_MAIN();

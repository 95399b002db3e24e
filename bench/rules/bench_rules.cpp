// Nanoseconds per game tick and per key event on a platform that does nothing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/game.h"

namespace novaferry {
namespace {

class NullPlatform : public Platform {
 public:
  void moveSprite(SpriteArray, int, int, int) override {}
  void setSpriteVisible(SpriteArray, int, bool) override {}
  void setSpritePicture(SpriteArray, int, int) override {}
  void setTimerInterval(TimerId t, int interval) override {
    (t == TimerId::Timer1 ? timer1 : timer2) = interval;
  }
  void setPen(int, int) override {}
  void print(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void setTitleVisible(bool) override {}
  void drawTitleScreen() override {}
  void messageBox(std::string_view, std::string_view) override {}
  void randomize() override {}
  // xorshift32: cheap, so the figure is the rules' own cost.
  float rnd() override {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
  }

  std::uint32_t state = 2463534242u;
  int timer1 = 0;
  int timer2 = 0;
};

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

#pragma once

#include <cstdint>
#include <string_view>

#include "core/random_source.h"
#include "rules/platform.h"

namespace novaferry {

// A platform that shows nothing: it keeps only the timers, counts the game
// overs and hands out random numbers from a fixed seed, so that a run can be
// repeated and costs nothing but the rules themselves.
class NullPlatform : public Platform {
 public:
  void moveSprite(SpriteArray, int, int, int) override {}
  void setSpriteVisible(SpriteArray, int, bool) override {}
  void setSpritePicture(SpriteArray, int, int) override {}
  void setTimerInterval(TimerId t, int interval) override {
    (t == TimerId::Timer1 ? timer1 : timer2) = interval;
  }
  void setPen(int, int) override {}
  void print(std::string_view) override {}
  void setTitleVisible(bool) override {}
  void drawTitleScreen() override {}
  void messageBox(std::string_view, std::string_view) override { ++gameOvers; }
  void randomize() override {}
  // xorshift32: cheap enough not to show in a benchmark of the rules.
  float rnd() override {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return RandomSource::toUnit(state);
  }

  std::uint32_t state = 2463534242u;
  int timer1 = 0;
  int timer2 = 0;
  long gameOvers = 0;
};

}  // namespace novaferry

#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/game.h"
#include "tools/replay/scripted_platform.h"

namespace novaferry {

// The scripted platform, but once its queue runs dry it hands out 0.5: a roll
// of 7, which neither takes a cab into a shaft nor lets one out.
class CalmPlatform : public ScriptedPlatform {
 public:
  float rnd() override {
    ++draws;
    if (queued > 0) {
      --queued;
      return ScriptedPlatform::rnd();
    }
    return 0.5f;
  }
  void queue(std::initializer_list<float> values) {
    for (const float r : values) {
      queueRandom(r);
      ++queued;
    }
  }
  int draws = 0;

 private:
  int queued = 0;
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() { game.Form_Load(); }

  void key(std::uint16_t code, std::uint16_t shift = 0) { game.Form_KeyDown(code, shift); }
  // Starts a game: the first key only starts it.
  void start() { key(32); }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      if (platform.timer1 > 0) {
        game.Timer1_Timer();
      } else if (platform.timer2 > 0) {
        game.Timer2_Timer();
      }
    }
  }
  // Puts both cabs where they cannot reach the taxi for a while.
  void parkCabs() {
    s().tekiX = {250, 250};
    s().tekiY = {285, 285};
    s().tekiDX = {0, 0};
  }
  GameState& s() { return game.state(); }
  SpriteView sprite(SpriteArray a, int i) const { return platform.sprite(a, i); }

  CalmPlatform platform;
  Game game{platform};
};

}  // namespace novaferry

#pragma once

#include <cstdint>
#include <string_view>

#include "assets/carried_glyphs.h"
#include "core/form1.h"
#include "core/random_source.h"

namespace novaferry {

// The game's own window with no pictures and no screen: nothing is ever
// shown, the game-over box is dismissed at once and counted, and random
// numbers come from a fixed seed, so that a run can be repeated.
class NullPlatform : public Form1 {
 public:
  NullPlatform() : Form1(noPictures(), carriedGlyphs()) {}

  void setTimerInterval(TimerId t, int interval) override {
    (t == TimerId::Timer1 ? timer1 : timer2) = interval;
    Form1::setTimerInterval(t, interval);
  }
  void messageBox(std::string_view prompt, std::string_view title) override {
    ++gameOvers;
    Form1::messageBox(prompt, title);
    closeBox();
  }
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

 private:
  static const PicturePixels& noPictures() {
    static const PicturePixels none{};
    return none;
  }
};

}  // namespace novaferry

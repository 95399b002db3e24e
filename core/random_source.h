#pragma once

#include <cstdint>
#include <random>

namespace novaferry {

// The game's random numbers on a real platform: single precision, uniform,
// and never 1 (a 1 would make a 1-in-15 roll come out as 15).
class RandomSource {
 public:
  // The top 24 bits of a raw draw, scaled by 2^-24: every float step of
  // [0, 1) equally likely, and the largest raw value gives 1 - 2^-24.
  static constexpr float toUnit(std::uint32_t raw) {
    return static_cast<float>(raw >> 8) * (1.0f / 16777216.0f);
  }

  void reseedFromClock();
  float next() { return toUnit(static_cast<std::uint32_t>(engine_())); }

 private:
  std::mt19937 engine_;
};

}  // namespace novaferry

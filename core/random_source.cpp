/*
 * Seeds the Mersenne Twister from the system clock's nanosecond count, feeding both 32-bit halves
 * through a seed_seq.
 */
#include "core/random_source.h"

#include <chrono>

namespace novaferry {

void RandomSource::reseedFromClock() {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  engine_.seed(seed);
}

}  // namespace novaferry

/*
 * Reseeds the random engine from the system clock, keeping the low 32 bits of its nanosecond
 * count.
 */
#include "rules/random_source.h"

#include <chrono>

namespace novaferry {

void RandomSource::reseedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  engine_.seed(static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace novaferry

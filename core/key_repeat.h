#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/game_timers.h"

namespace novaferry {

// A held key repeats as on a desktop keyboard left at its usual settings:
// half a second after it went down, then 30 times a second.
inline constexpr TickDuration keyRepeatDelay = std::chrono::milliseconds(500);
inline constexpr TickDuration keyRepeatInterval = TickDuration(std::chrono::seconds(1)) / 30;

// The automatic repeats of the key held last, for inputs that have none of
// their own, paced by the clock the binding reads and hands in as `now`.
class KeyRepeat {
 public:
  // The key went down at `now`: it repeats from then on, in place of any other.
  void press(std::uint16_t keyCode, TickTime now);
  // The key came up: its repeats stop. Another key's repeats go on.
  void release(std::uint16_t keyCode);
  // No key repeats any more.
  void stop() { held_.reset(); }

  // Milliseconds until the next repeat, or -1 when no key repeats.
  int millisecondsToWait(TickTime now) const;
  // The key whose repeat is due at `now`, taken, or nothing. After a stall
  // only one repeat comes out, not the ones missed.
  std::optional<std::uint16_t> takeDue(TickTime now);

 private:
  std::optional<std::uint16_t> held_;
  TickTime deadline_{};
};

}  // namespace novaferry

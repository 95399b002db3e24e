#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/game_timers.h"
#include "core/key_codes.h"
#include "core/key_repeat.h"

namespace novaferry {

// Which of the four arrows, Left, Up, Right and Down, a control holds: bit i
// is the arrow whose desktop key code is Left's + i.
using Arrows = std::bitset<4>;
inline constexpr std::uint16_t arrowKeyCode(std::size_t arrow) {
  return static_cast<std::uint16_t>(leftKey + arrow);
}

// The arrows a stick holds, from what it held and its push along each axis,
// -1 (left, up) to 1 (right, down). An arrow takes hold once pushed past half
// way and lets go only back within a quarter of the centre, so that a stick
// resting near the line does not flood the game with key-downs.
Arrows stickArrows(Arrows held, double x, double y);

// The arrows the player's controls hold, each control on its own (a pad's
// d-pad, its stick, a finger on the page's pad), played as keys: an arrow a
// control takes up goes down at once, and the arrow that went down last
// repeats as a held key does until no control holds it any more.
class HeldArrows {
 public:
  // Control `control` holds `arrows` from `now` on, in place of what it held.
  // Returns the arrows it took up, whose keys go down now.
  Arrows hold(int control, Arrows arrows, TickTime now);
  // Control `control` is found holding `arrows`, in place of what it held,
  // pressing nothing: a pad as it is plugged in, or while the window is in
  // the background.
  void find(int control, Arrows arrows);
  // No control holds anything any more, and nothing repeats.
  void releaseAll();
  // Nothing repeats until an arrow is taken up again; what is held stays held.
  void stopRepeating() { repeat_.stop(); }

  // Milliseconds until the next repeat, or -1 when nothing repeats.
  int millisecondsToWait(TickTime now) const { return repeat_.millisecondsToWait(now); }
  // The key whose repeat is due at `now`, taken, or nothing.
  std::optional<std::uint16_t> takeDue(TickTime now) { return repeat_.takeDue(now); }

 private:
  // Returns what the control held before.
  Arrows set(int control, Arrows arrows);
  bool anyHolds(std::size_t arrow) const;

  // The controls that hold any arrow, and what they hold: a few at most.
  std::vector<std::pair<int, Arrows>> held_;
  KeyRepeat repeat_;
};

}  // namespace novaferry

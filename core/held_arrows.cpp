/*
 * Tracks which arrows each input control holds, so an arrow keeps repeating while any control
 * holds it and is released only when the last one lets go. `stickArrows` turns a stick position
 * into arrows with hysteresis. `hold` records a control's arrows and presses the new ones, while
 * `find` records them without pressing. Both go through `set`, which updates the list and releases
 * arrows no control holds any more. `releaseAll` forgets every control and stops the repeat.
 */
#include "core/held_arrows.h"

#include <algorithm>

namespace novaferry {
namespace {

constexpr std::size_t left = 0;
constexpr std::size_t up = 1;
constexpr std::size_t right = 2;
constexpr std::size_t down = 3;

constexpr double stickTakesHold = 0.5;
constexpr double stickDeadZone = 0.25;

bool stickHolds(bool held, double push) {
  // A push must reach 0.5 to take hold but keeps it down to 0.25: a push of 0.4 holds only an
  // arrow already held.
  return push >= (held ? stickDeadZone : stickTakesHold);
}

}  // namespace

Arrows stickArrows(Arrows held, double x, double y) {
  Arrows after;
  // Negative x pushes left and negative y pushes up.
  after[left] = stickHolds(held[left], -x);
  after[right] = stickHolds(held[right], x);
  after[up] = stickHolds(held[up], -y);
  after[down] = stickHolds(held[down], y);
  return after;
}

Arrows HeldArrows::hold(int control, Arrows arrows, TickTime now) {
  // Pressed are the arrows this control holds now and did not before. They are pressed even when
  // another control already holds the same arrow.
  const Arrows pressed = arrows & ~set(control, arrows);
  for (std::size_t arrow = 0; arrow < arrows.size(); ++arrow) {
    if (pressed[arrow]) {
      repeat_.press(arrowKeyCode(arrow), now);
    }
  }
  return pressed;
}

void HeldArrows::find(int control, Arrows arrows) {
  set(control, arrows);
}

Arrows HeldArrows::set(int control, Arrows arrows) {
  const auto found = std::find_if(held_.begin(), held_.end(),
                                  [control](const auto& entry) { return entry.first == control; });
  const Arrows before = found == held_.end() ? Arrows{} : found->second;
  // A control holding nothing is removed, and a new one holding nothing is not added. So every
  // entry holds at least one arrow.
  if (found != held_.end() && arrows.none()) {
    held_.erase(found);
  } else if (found != held_.end()) {
    found->second = arrows;
  } else if (arrows.any()) {
    held_.emplace_back(control, arrows);
  }
  for (std::size_t arrow = 0; arrow < arrows.size(); ++arrow) {
    // The list is updated above before this check, so `anyHolds` no longer counts this control's
    // old arrows.
    if (before[arrow] && !arrows[arrow] && !anyHolds(arrow)) {
      repeat_.release(arrowKeyCode(arrow));
    }
  }
  return before;
}

void HeldArrows::releaseAll() {
  held_.clear();
  repeat_.stop();
}

bool HeldArrows::anyHolds(std::size_t arrow) const {
  return std::any_of(held_.begin(), held_.end(),
                     [arrow](const auto& entry) { return entry.second[arrow]; });
}

}  // namespace novaferry

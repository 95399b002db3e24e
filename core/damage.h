#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/rect.h"

namespace novaferry {

// How many separate rectangles a frame notes at most.
inline constexpr std::size_t damageCapacity = 24;

// The parts of the playfield that changed since the last frame, in playfield
// pixels. It holds a fixed number of rectangles, so noting a change never
// allocates; overlapping ones are joined.
class Damage {
 public:
  // Notes a change inside `area`; what lies outside the playfield is ignored.
  void add(const Rect& area);
  // Notes that everything changed.
  void addAll();
  void clear();

  bool empty() const { return !all_ && count_ == 0; }
  bool all() const { return all_; }
  // The changed rectangles, when not everything changed.
  std::span<const Rect> rects() const { return {rects_.data(), count_}; }

 private:
  std::array<Rect, damageCapacity> rects_{};
  std::size_t count_ = 0;
  bool all_ = false;
};

}  // namespace novaferry

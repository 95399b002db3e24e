/*
 * Keeps the changed areas of the playfield, clipped to the client area. An area overlapping a held
 * rectangle grows that rectangle, and running out of slots turns into "everything changed".
 */
#include "core/damage.h"

#include "core/form1_design.h"

namespace novaferry {

void Damage::add(const Rect& area) {
  const Rect inside = intersection(area, clientArea);
  if (all_ || inside.empty()) {
    return;
  }
  for (std::size_t i = 0; i < count_; ++i) {
    // Only the first overlap is merged; the grown rectangle may now overlap others, which stay
    // separate.
    if (overlap(rects_[i], inside)) {
      rects_[i] = unite(rects_[i], inside);
      return;
    }
  }
  if (count_ == rects_.size()) {
    addAll();
    return;
  }
  rects_[count_++] = inside;
}

void Damage::addAll() {
  all_ = true;
  count_ = 0;
}

void Damage::clear() {
  all_ = false;
  count_ = 0;
}

}  // namespace novaferry

/*
 * Collects the playfield rectangles that need redrawing, clipped to the playfield. An area
 * touching a kept rectangle is merged into it. Once the fixed list is full, everything counts as
 * damaged until clear is called.
 */
#include "screen/damage.h"

#include "core/form1_design.h"

namespace novaferry {

void Damage::add(const SDL_Rect& area) {
  constexpr SDL_Rect playfield{0, 0, clientWidth, clientHeight};
  SDL_Rect inside{};
  if (all_ || !SDL_IntersectRect(&area, &playfield, &inside)) {
    return;
  }
  for (std::size_t i = 0; i < count_; ++i) {
    if (SDL_HasIntersection(&rects_[i], &inside)) {
      SDL_UnionRect(&rects_[i], &inside, &rects_[i]);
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

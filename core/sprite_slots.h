#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "core/form1_design.h"
#include "core/picture_table.h"
#include "rules/platform.h"

namespace novaferry {

// An opaque picture sprite shown at 1:1: it takes the size of its picture.
struct SpriteSlot {
  Rect area{};
  bool visible = true;
  std::optional<Picture> picture{};  // none until it is given one
};

// The parts of the playfield a sprite operation changed: where the sprite
// showed before and where it shows after.
class SpriteChanges {
 public:
  void add(const Rect& area) { areas_[count_++] = area; }

  const Rect* begin() const { return areas_.data(); }
  const Rect* end() const { return areas_.data() + count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<Rect, 2> areas_{};
  std::size_t count_ = 0;
};

inline constexpr std::size_t spriteCount = [] {
  std::size_t n = 0;
  for (const ControlDesign& control : form1Controls) {
    n += control.kind == ControlKind::sprite ? 1 : 0;
  }
  return n;
}();

// The window's three sprite arrays, jiki(0..4), teki(0..3) and hito(0..5):
// made as designed, each change telling what it changed on the playfield.
class SpriteSlots {
 public:
  SpriteSlots();

  SpriteChanges move(SpriteArray array, int index, int x, int y);
  SpriteChanges setVisible(SpriteArray array, int index, bool visible);
  // The sprite takes the picture held by source slot `source` of the same array.
  SpriteChanges setPicture(SpriteArray array, int index, int source);

  // Throws std::out_of_range for an index outside its array.
  const SpriteSlot& at(SpriteArray array, int index) const;
  // Every sprite in the order a frame paints them, the back first.
  const std::array<const SpriteSlot*, spriteCount>& backToFront() const { return backToFront_; }

 private:
  SpriteSlot& slot(SpriteArray array, int index);

  std::array<SpriteSlot, 5> jiki_{};
  std::array<SpriteSlot, 4> teki_{};
  std::array<SpriteSlot, 6> hito_{};
  std::array<const SpriteSlot*, spriteCount> backToFront_{};
};

}  // namespace novaferry

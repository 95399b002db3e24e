/*
 * Tracks each window sprite's place, visibility and picture, set up from the form design, and
 * reports with every change the playfield areas it touched. Every change goes through slot, which
 * shares the range-checked lookup of at; backToFront gives the paint order.
 */
#include "core/sprite_slots.h"

namespace novaferry {

SpriteSlots::SpriteSlots() {
  // The design order runs from front to back.
  std::size_t back = spriteCount;
  for (const ControlDesign& control : form1Controls) {
    if (control.kind != ControlKind::sprite) {
      continue;
    }
    SpriteSlot& made = slot(control.array, control.index);
    made.area = control.created;
    made.picture = control.picture;
    if (control.picture) {
      made.area.w = pictureInfo(*control.picture).width;
      made.area.h = pictureInfo(*control.picture).height;
    }
    // Filled from the end because the design order is front to back; spriteCount counts these same
    // sprite controls, so each entry is set exactly once.
    backToFront_[--back] = &made;
  }
}

SpriteSlot& SpriteSlots::slot(SpriteArray array, int index) {
  // Reuses the const lookup and its range checks; the cast only removes the const it added.
  return const_cast<SpriteSlot&>(static_cast<const SpriteSlots*>(this)->at(array, index));
}

const SpriteSlot& SpriteSlots::at(SpriteArray array, int index) const {
  const auto i = static_cast<std::size_t>(index);
  switch (array) {
    case SpriteArray::jiki:
      return jiki_.at(i);
    case SpriteArray::teki:
      return teki_.at(i);
    case SpriteArray::hito:
      break;
  }
  return hito_.at(i);
}

// A sprite changes the playfield only where it shows, before and after.
SpriteChanges SpriteSlots::move(SpriteArray array, int index, int x, int y) {
  SpriteSlot& sprite = slot(array, index);
  SpriteChanges changes;
  // A visible sprite moved from (10,10) to (12,10) reports both areas, while a hidden one reports
  // none.
  if (sprite.area.x != x || sprite.area.y != y) {
    if (sprite.visible) {
      changes.add(sprite.area);
    }
    sprite.area.x = x;
    sprite.area.y = y;
    if (sprite.visible) {
      changes.add(sprite.area);
    }
  }
  return changes;
}

SpriteChanges SpriteSlots::setVisible(SpriteArray array, int index, bool visible) {
  SpriteSlot& sprite = slot(array, index);
  SpriteChanges changes;
  if (sprite.visible != visible) {
    sprite.visible = visible;
    changes.add(sprite.area);
  }
  return changes;
}

SpriteChanges SpriteSlots::setPicture(SpriteArray array, int index, int source) {
  SpriteSlot& sprite = slot(array, index);
  const std::optional<Picture> picture = at(array, source).picture;
  SpriteChanges changes;
  // The source is looked up, and range-checked, in the same array. When the new picture is none,
  // the area keeps its old size.
  if (sprite.picture == picture) {
    return changes;
  }
  if (sprite.visible) {
    changes.add(sprite.area);
  }
  sprite.picture = picture;
  if (picture) {
    sprite.area.w = pictureInfo(*picture).width;
    sprite.area.h = pictureInfo(*picture).height;
  }
  if (sprite.visible) {
    changes.add(sprite.area);
  }
  return changes;
}

}  // namespace novaferry

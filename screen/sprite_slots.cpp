/*
 * Gives the slot at an index in one of three fixed arrays; std::array::at rejects an index out of
 * range.
 */
#include "screen/sprite_slots.h"

#include <cstddef>

namespace novaferry {

SpriteSlot& SpriteSlots::at(SpriteArray array, int index) {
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

}  // namespace novaferry

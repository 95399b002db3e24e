/*
 * Packs modifier flags into the desktop shift state and picks out the keys the window keeps for
 * itself.
 */
#include "core/key_codes.h"

namespace novaferry {

std::uint16_t desktopShiftState(Modifiers modifiers) {
  return static_cast<std::uint16_t>((modifiers.shift ? 1 : 0) | (modifiers.ctrl ? 2 : 0) |
                                    (modifiers.alt ? 4 : 0));
}

bool isWindowKey(std::uint16_t keyCode, std::uint16_t shiftState) {
  return keyCode == f11Key || (keyCode == enterKey && (shiftState & altState) != 0);
}

}  // namespace novaferry

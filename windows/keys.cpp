#include "windows/keys.h"

#include "core/key_codes.h"

namespace novaferry {
namespace {

bool held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags) {
  constexpr LPARAM wasDown = LPARAM{1} << 30;
  return KeyPress{static_cast<std::uint16_t>(virtualKey),
                  desktopShiftState(Modifiers{held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)}),
                  (flags & wasDown) != 0};
}

AltRole altRoleOf(const KeyPress& key) {
  if (key.keyCode == VK_MENU) {
    return AltRole::altDown;
  }
  return key.keyCode == VK_RETURN && (key.shift & 4) != 0 ? AltRole::enterWithAlt : AltRole::other;
}

}  // namespace novaferry

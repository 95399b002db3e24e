#include "windows/keys.h"

#include "core/key_codes.h"

namespace novaferry {
namespace {

bool held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

// Virtual-key codes are the game's key codes: the keys the core reads agree.
static_assert(VK_RETURN == enterKey && VK_MENU == altKey && VK_ESCAPE == escapeKey &&
              VK_SPACE == spaceKey && VK_LEFT == leftKey && VK_DOWN == downKey && VK_F11 == f11Key);

Key keyOf(WPARAM virtualKey, LPARAM flags) {
  constexpr LPARAM wasDown = LPARAM{1} << 30;
  return Key{static_cast<std::uint16_t>(virtualKey),
             desktopShiftState(Modifiers{held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)}),
             (flags & wasDown) != 0};
}

}  // namespace novaferry

/*
 * Checks the mapping from web key names to desktop key codes, and from modifier flags to the
 * desktop shift state, and which code and state pairs count as window keys.
 */
#include "core/key_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace novaferry {
namespace {

TEST(KeyCodes, KeysBecomeTheDesktopsKeyCodes) {
  // Letters, digits, numpad digits and F1 to F24 map by offset, so KeyZ is 65 + 25 = 90 and F24 is
  // 112 + 23 = 135. Names off the table, like F25 or KeyAB, give 0.
  const std::pair<std::string_view, std::uint16_t> cases[] = {
      {"ArrowLeft", 37},
      {"ArrowUp", 38},
      {"ArrowRight", 39},
      {"ArrowDown", 40},
      {"KeyA", 65},
      {"KeyZ", 90},
      {"Digit0", 48},
      {"Digit9", 57},
      {"Numpad0", 96},
      {"Numpad9", 105},
      {"F1", 112},
      {"F12", 123},
      {"F13", 124},
      {"F24", 135},
      {"Enter", 13},
      {"NumpadEnter", 13},
      {"ShiftLeft", 16},
      {"ControlRight", 17},
      {"AltLeft", 18},
      {"Space", 32},
      {"Quote", 222},
      // Not keys of the table: no code, yet still a key that starts a game.
      {"", 0},
      {"Key", 0},
      {"Keya", 0},
      {"KeyAB", 0},
      {"Digit10", 0},
      {"F0", 0},
      {"F25", 0},
      {"F1x", 0},
      {"AudioVolumeMute", 0},
  };
  for (const auto& [key, code] : cases) {
    EXPECT_EQ(desktopKeyCode(key), code) << key;
  }
}

TEST(KeyCodes, ModifiersBecomeTheDesktopsShiftState) {
  // Shift, Ctrl and Alt are bits 1, 2 and 4, so all three together give 7.
  EXPECT_EQ(desktopShiftState({}), 0);
  EXPECT_EQ(desktopShiftState({.shift = true}), 1);
  EXPECT_EQ(desktopShiftState({.ctrl = true}), 2);
  EXPECT_EQ(desktopShiftState({.alt = true}), 4);
  EXPECT_EQ(desktopShiftState({true, true, true}), 7);
}

TEST(KeyCodes, F11AndAltEnterAreTheWindowsKeys) {
  struct Case {
    const char* key;
    Modifiers modifiers;
    bool window;
  };
  // F11 counts with any modifier, and Alt+Enter counts with either Enter since both give code 13;
  // Alt with other keys does not.
  const Case cases[] = {
      {"F11", {}, true},
      {"F11", {.shift = true}, true},
      {"Enter", {.alt = true}, true},
      {"NumpadEnter", {.alt = true}, true},
      {"Enter", {}, false},
      {"Enter", {.shift = true, .ctrl = true}, false},
      {"F10", {}, false},
      {"F12", {.alt = true}, false},
      {"ArrowLeft", {.alt = true}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isWindowKey(desktopKeyCode(c.key), desktopShiftState(c.modifiers)), c.window)
        << c.key;
  }
}

}  // namespace
}  // namespace novaferry

/*
 * Checks how SDL keyboard input becomes the desktop's input through keyCodeOf, desktopKeyCode and
 * shiftStateOf. keyCodeOf turns an SDL keycode into a numeric desktop key code. desktopKeyCode
 * looks a code up by its browser-style name. shiftStateOf folds SDL's modifier mask into a small
 * bit set. One test pins sample codes, one cross-checks whole runs of keys against their names,
 * and one checks the modifier bits.
 */
#include "screen/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/key_codes.h"

namespace novaferry {
namespace {

TEST(SdlKeys, KeysBecomeTheDesktopsKeyCodes) {
  // Left and right Shift, Ctrl and Alt share one code each, as do Return and keypad Enter; keys
  // with no mapping, such as SDLK_MUTE and SDLK_UNKNOWN, must give 0.
  const std::pair<SDL_Keycode, std::uint16_t> cases[] = {
      {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
      {SDLK_a, 65},      {SDLK_z, 90},        {SDLK_0, 48},      {SDLK_9, 57},
      {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},  {SDLK_RCTRL, 17},
      {SDLK_LALT, 18},   {SDLK_RALT, 18},     {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},    {SDLK_F1, 112},    {SDLK_F12, 123},
      {SDLK_F13, 124},   {SDLK_KP_0, 96},     {SDLK_KP_1, 97},   {SDLK_KP_9, 105},
      {SDLK_COMMA, 188}, {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46}, {SDLK_HOME, 36},
      {SDLK_MUTE, 0},    {SDLK_UNKNOWN, 0},
  };
  for (const auto& [key, code] : cases) {
    // SDL_GetKeyName labels a failing case with the key's readable name.
    EXPECT_EQ(keyCodeOf(key), code) << SDL_GetKeyName(key);
  }
}

// The named keys are written in the browser's names (checked as the table is
// built); the runs of letters, digits and function keys are counted, here
// against the browser's names one by one.
TEST(SdlKeys, EveryKeyHasTheCodeTheBrowsersNameForItHas) {
  std::vector<std::pair<SDL_Keycode, std::string>> keys;
  // Adds the keycodes first to first+(to-from), each named prefix plus its number; run(SDLK_F1,
  // "F", 1, 12) gives SDLK_F1 as "F1" up to SDLK_F1+11 as "F12", relying on SDL numbering each run
  // consecutively.
  const auto run = [&keys](SDL_Keycode first, const char* prefix, int from, int to) {
    for (int i = from; i <= to; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%s%d", prefix, i);
      keys.emplace_back(first + (i - from), name);
    }
  };
  for (char c = 'A'; c <= 'Z'; ++c) {
    const char name[] = {'K', 'e', 'y', c, '\0'};
    keys.emplace_back(SDLK_a + (c - 'A'), name);
  }
  run(SDLK_0, "Digit", 0, 9);
  // SDL numbers keypad 0 after keypad 9, so a run cannot count up from SDLK_KP_0; it is added
  // alone next.
  run(SDLK_KP_1, "Numpad", 1, 9);
  run(SDLK_KP_0, "Numpad", 0, 0);
  run(SDLK_F1, "F", 1, 12);
  // SDL numbers F13 onward apart from F1 to F12, hence a second run.
  run(SDLK_F13, "F", 13, 24);
  for (const auto& [key, name] : keys) {
    // A nonzero code proves desktopKeyCode knows the name, so an unknown name and an unmapped key
    // cannot pass the next check by both giving 0.
    EXPECT_NE(desktopKeyCode(name), 0) << name;
    EXPECT_EQ(keyCodeOf(key), desktopKeyCode(name)) << name;
  }
}

TEST(SdlKeys, ModifiersBecomeTheDesktopsShiftState) {
  // Shift sets bit 1, Ctrl bit 2 and Alt bit 4, from either side of the keyboard; NumLock adds
  // nothing, so the last case gives 1+2+4 = 7.
  EXPECT_EQ(shiftStateOf(KMOD_NONE), 0);
  EXPECT_EQ(shiftStateOf(KMOD_LSHIFT), 1);
  EXPECT_EQ(shiftStateOf(KMOD_RCTRL), 2);
  EXPECT_EQ(shiftStateOf(KMOD_LALT), 4);
  EXPECT_EQ(shiftStateOf(KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_NUM), 7);
}

}  // namespace
}  // namespace novaferry

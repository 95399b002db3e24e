/*
 * Turns SDL keyboard events into the desktop key codes and modifier states the game's rules read.
 * Letters, digits, keypad digits and function keys are worked out from SDL's contiguous ranges.
 * Every other key is looked up in a table built at compile time: browser key names go through the
 * core's desktopKeyCode. A static_assert stops the build if any name in that table gets no code.
 */
#include "screen/sdl_keys.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/key_codes.h"

namespace novaferry {
namespace {

// SDL's keys, named as the browser names them: the core's one table gives
// their codes, here at compile time.
constexpr auto sdlKeys = std::to_array<std::pair<SDL_Keycode, std::string_view>>({
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_RETURN, "Enter"},
    {SDLK_KP_ENTER, "NumpadEnter"},
    {SDLK_LSHIFT, "ShiftLeft"},
    {SDLK_RSHIFT, "ShiftRight"},
    {SDLK_LCTRL, "ControlLeft"},
    {SDLK_RCTRL, "ControlRight"},
    {SDLK_LALT, "AltLeft"},
    {SDLK_RALT, "AltRight"},
    {SDLK_PAUSE, "Pause"},
    {SDLK_CAPSLOCK, "CapsLock"},
    {SDLK_ESCAPE, "Escape"},
    {SDLK_SPACE, "Space"},
    {SDLK_PAGEUP, "PageUp"},
    {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_END, "End"},
    {SDLK_HOME, "Home"},
    {SDLK_LEFT, "ArrowLeft"},
    {SDLK_UP, "ArrowUp"},
    {SDLK_RIGHT, "ArrowRight"},
    {SDLK_DOWN, "ArrowDown"},
    {SDLK_PRINTSCREEN, "PrintScreen"},
    {SDLK_INSERT, "Insert"},
    {SDLK_DELETE, "Delete"},
    {SDLK_LGUI, "MetaLeft"},
    {SDLK_RGUI, "MetaRight"},
    {SDLK_APPLICATION, "ContextMenu"},
    {SDLK_KP_MULTIPLY, "NumpadMultiply"},
    {SDLK_KP_PLUS, "NumpadAdd"},
    {SDLK_KP_MINUS, "NumpadSubtract"},
    {SDLK_KP_PERIOD, "NumpadDecimal"},
    {SDLK_KP_DIVIDE, "NumpadDivide"},
    {SDLK_NUMLOCKCLEAR, "NumLock"},
    {SDLK_SCROLLLOCK, "ScrollLock"},
    {SDLK_SEMICOLON, "Semicolon"},
    {SDLK_EQUALS, "Equal"},
    {SDLK_COMMA, "Comma"},
    {SDLK_MINUS, "Minus"},
    {SDLK_PERIOD, "Period"},
    {SDLK_SLASH, "Slash"},
    {SDLK_BACKQUOTE, "Backquote"},
    {SDLK_LEFTBRACKET, "BracketLeft"},
    {SDLK_BACKSLASH, "Backslash"},
    {SDLK_RIGHTBRACKET, "BracketRight"},
    {SDLK_QUOTE, "Quote"},
    {SDLK_KP_0, "Numpad0"},
});

// Runs at compile time: for each SDL key, in the same order, it stores the code that
// desktopKeyCode gives its browser name.
template <std::size_t n>
constexpr std::array<std::pair<SDL_Keycode, std::uint16_t>, n> codesOf(
    const std::array<std::pair<SDL_Keycode, std::string_view>, n>& named) {
  std::array<std::pair<SDL_Keycode, std::uint16_t>, n> codes{};
  for (std::size_t i = 0; i < n; ++i) {
    codes[i] = {named[i].first, desktopKeyCode(named[i].second)};
  }
  return codes;
}

constexpr auto keyCodes = codesOf(sdlKeys);
// A code of 0 is what keyCodeOf returns for an unknown key, so a table name the core lacks fails
// the build here instead of silently reading as no key.
static_assert(std::none_of(keyCodes.begin(), keyCodes.end(),
                           [](const auto& entry) { return entry.second == 0; }),
              "every SDL key of the table has a name in the core's table");

}  // namespace

std::uint16_t keyCodeOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    // Letters map to 65 to 90 in order: SDLK_c is two after SDLK_a, so it gives 67.
    return static_cast<std::uint16_t>(65 + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<std::uint16_t>(48 + (key - SDLK_0));
  }
  // SDL numbers the keypad digits 1 to 9 and then 0.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    // Keypad 1 to 9 give 97 to 105; keypad 0 lies outside this range and comes from the table
    // instead.
    return static_cast<std::uint16_t>(97 + (key - SDLK_KP_1));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    // F1 to F12 give 112 to 123.
    return static_cast<std::uint16_t>(112 + (key - SDLK_F1));
  }
  if (key >= SDLK_F13 && key <= SDLK_F24) {
    // F13 to F24 carry on from 124 to 135, counted within their own SDL range.
    return static_cast<std::uint16_t>(124 + (key - SDLK_F13));
  }
  const auto found = std::find_if(keyCodes.begin(), keyCodes.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  // A key found in neither the ranges nor the table gives 0.
  return found == keyCodes.end() ? 0 : found->second;
}

std::uint16_t shiftStateOf(Uint16 modifiers) {
  // Only Shift, Control and Alt reach the rules. Each KMOD mask covers both the left and the right
  // key, so either one counts.
  return desktopShiftState(
      {(modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_ALT) != 0});
}

Key keyOf(const SDL_KeyboardEvent& key) {
  // Auto-repeats of a held key come through flagged, so the rules can tell them from a fresh
  // press.
  return Key{keyCodeOf(key.keysym.sym), shiftStateOf(key.keysym.mod), key.repeat != 0};
}

}  // namespace novaferry

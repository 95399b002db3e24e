#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace novaferry {

// A key as a binding reads it, once, in the game's terms.
struct Key {
  std::uint16_t code = 0;   // the desktop key code, 0 for a key without one
  std::uint16_t shift = 0;  // the desktop modifier state: 1 Shift, 2 Ctrl, 4 Alt
  bool repeat = false;      // the key was down already
};

// The key codes the core itself reads; the rules keep their own.
inline constexpr std::uint16_t enterKey = 13;
inline constexpr std::uint16_t altKey = 18;
inline constexpr std::uint16_t escapeKey = 27;
inline constexpr std::uint16_t spaceKey = 32;
inline constexpr std::uint16_t leftKey = 37;  // then Up, Right and Down
inline constexpr std::uint16_t downKey = 40;
inline constexpr std::uint16_t f11Key = 122;
// The Alt bit of the desktop modifier state.
inline constexpr std::uint16_t altState = 4;

namespace keys {

using NamedKey = std::pair<std::string_view, std::uint16_t>;

inline constexpr auto named = std::to_array<NamedKey>({
    {"Backspace", 8},
    {"Tab", 9},
    {"Enter", enterKey},
    {"NumpadEnter", enterKey},
    {"ShiftLeft", 16},
    {"ShiftRight", 16},
    {"ControlLeft", 17},
    {"ControlRight", 17},
    {"AltLeft", altKey},
    {"AltRight", altKey},
    {"Pause", 19},
    {"CapsLock", 20},
    {"Escape", escapeKey},
    {"Space", spaceKey},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"ArrowLeft", leftKey},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", downKey},
    {"PrintScreen", 44},
    {"Insert", 45},
    {"Delete", 46},
    {"MetaLeft", 91},
    {"MetaRight", 92},
    {"ContextMenu", 93},
    {"NumpadMultiply", 106},
    {"NumpadAdd", 107},
    {"NumpadSubtract", 109},
    {"NumpadDecimal", 110},
    {"NumpadDivide", 111},
    {"NumLock", 144},
    {"ScrollLock", 145},
    {"Semicolon", 186},
    {"Equal", 187},
    {"Comma", 188},
    {"Minus", 189},
    {"Period", 190},
    {"Slash", 191},
    {"Backquote", 192},
    {"BracketLeft", 219},
    {"Backslash", 220},
    {"BracketRight", 221},
    {"Quote", 222},
});

// The number after `prefix`, when `key` is the prefix and one to two digits.
constexpr int numberAfter(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix) || key.size() <= prefix.size() || key.size() > prefix.size() + 2) {
    return -1;
  }
  int n = 0;
  for (const char c : key.substr(prefix.size())) {
    if (c < '0' || c > '9') {
      return -1;
    }
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace keys

// The desktop key code of a key named as a browser names it (the `code` of a
// keyboard event: "ArrowLeft", "KeyA", "Digit1", "Numpad1", "F5", "Enter"...):
// 37 to 40 for the arrows, 65 to 90 for the letters, 48 to 57 for the digits,
// 16 to 18 for Shift, Ctrl and Alt, and so on. A key without such a code gets 0:
// it still starts a game from the title screen. It is the one table of key
// codes: the desktop's SDL table is written in these names, so the two agree.
constexpr std::uint16_t desktopKeyCode(std::string_view key) {
  if (key.size() == 4 && key.starts_with("Key") && key[3] >= 'A' && key[3] <= 'Z') {
    return static_cast<std::uint16_t>(65 + (key[3] - 'A'));
  }
  if (const int digit = keys::numberAfter(key, "Digit"); digit >= 0 && digit <= 9) {
    return static_cast<std::uint16_t>(48 + digit);
  }
  if (const int digit = keys::numberAfter(key, "Numpad"); digit >= 0 && digit <= 9) {
    return static_cast<std::uint16_t>(96 + digit);
  }
  if (const int f = keys::numberAfter(key, "F"); f >= 1 && f <= 24) {
    return static_cast<std::uint16_t>(111 + f);
  }
  const auto found =
      std::find_if(keys::named.begin(), keys::named.end(),
                   [key](const keys::NamedKey& entry) { return entry.first == key; });
  return found == keys::named.end() ? 0 : found->second;
}

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The desktop modifier state: 1 Shift, 2 Ctrl, 4 Alt.
std::uint16_t desktopShiftState(Modifiers modifiers);

// F11, and Enter with Alt, toggle fullscreen: they are the window's keys, and
// the game never sees them, not even on the title screen.
bool isWindowKey(std::uint16_t keyCode, std::uint16_t shiftState);

}  // namespace novaferry

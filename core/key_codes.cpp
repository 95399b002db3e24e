#include "core/key_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace novaferry {
namespace {

using NamedKey = std::pair<std::string_view, std::uint16_t>;

constexpr auto namedKeys = std::to_array<NamedKey>({
    {"Backspace", 8},
    {"Tab", 9},
    {"Enter", 13},
    {"NumpadEnter", 13},
    {"ShiftLeft", 16},
    {"ShiftRight", 16},
    {"ControlLeft", 17},
    {"ControlRight", 17},
    {"AltLeft", 18},
    {"AltRight", 18},
    {"Pause", 19},
    {"CapsLock", 20},
    {"Escape", 27},
    {"Space", 32},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"ArrowLeft", 37},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", 40},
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
int numberAfter(std::string_view key, std::string_view prefix) {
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

}  // namespace

std::uint16_t desktopKeyCode(std::string_view key) {
  if (key.size() == 4 && key.starts_with("Key") && key[3] >= 'A' && key[3] <= 'Z') {
    return static_cast<std::uint16_t>(65 + (key[3] - 'A'));
  }
  if (const int digit = numberAfter(key, "Digit"); digit >= 0 && digit <= 9) {
    return static_cast<std::uint16_t>(48 + digit);
  }
  if (const int digit = numberAfter(key, "Numpad"); digit >= 0 && digit <= 9) {
    return static_cast<std::uint16_t>(96 + digit);
  }
  if (const int f = numberAfter(key, "F"); f >= 1 && f <= 24) {
    return static_cast<std::uint16_t>(111 + f);
  }
  const auto found = std::find_if(namedKeys.begin(), namedKeys.end(),
                                  [key](const NamedKey& entry) { return entry.first == key; });
  return found == namedKeys.end() ? 0 : found->second;
}

std::uint16_t desktopShiftState(Modifiers modifiers) {
  return static_cast<std::uint16_t>((modifiers.shift ? 1 : 0) | (modifiers.ctrl ? 2 : 0) |
                                    (modifiers.alt ? 4 : 0));
}

bool isWindowKey(std::uint16_t keyCode, std::uint16_t shiftState) {
  constexpr std::uint16_t f11 = 122;
  constexpr std::uint16_t enter = 13;
  constexpr std::uint16_t alt = 4;
  return keyCode == f11 || (keyCode == enter && (shiftState & alt) != 0);
}

}  // namespace novaferry

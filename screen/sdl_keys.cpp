#include "screen/sdl_keys.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/key_codes.h"

namespace novaferry {
namespace {

// SDL's keys under the names the key-code table knows them by.
constexpr auto namedKeys = std::to_array<std::pair<SDL_Keycode, std::string_view>>({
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

constexpr std::array<std::string_view, 26> letters{
    "KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyI",
    "KeyJ", "KeyK", "KeyL", "KeyM", "KeyN", "KeyO", "KeyP", "KeyQ", "KeyR",
    "KeyS", "KeyT", "KeyU", "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ"};
constexpr std::array<std::string_view, 10> digits{"Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
                                                  "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};
// SDL numbers the keypad digits 1 to 9 and then 0.
constexpr std::array<std::string_view, 9> keypad{"Numpad1", "Numpad2", "Numpad3",
                                                 "Numpad4", "Numpad5", "Numpad6",
                                                 "Numpad7", "Numpad8", "Numpad9"};
constexpr std::array<std::string_view, 24> functionKeys{
    "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
    "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

std::string_view nameOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return letters[static_cast<std::size_t>(key - SDLK_a)];
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return digits[static_cast<std::size_t>(key - SDLK_0)];
  }
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return keypad[static_cast<std::size_t>(key - SDLK_KP_1)];
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return functionKeys[static_cast<std::size_t>(key - SDLK_F1)];
  }
  if (key >= SDLK_F13 && key <= SDLK_F24) {
    return functionKeys[static_cast<std::size_t>(12 + key - SDLK_F13)];
  }
  const auto found = std::find_if(namedKeys.begin(), namedKeys.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  return found == namedKeys.end() ? std::string_view{} : found->second;
}

}  // namespace

std::uint16_t keyCodeOf(SDL_Keycode key) {
  return desktopKeyCode(nameOf(key));
}

std::uint16_t shiftStateOf(Uint16 modifiers) {
  return desktopShiftState(
      {(modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_ALT) != 0});
}

}  // namespace novaferry

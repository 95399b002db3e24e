/*
 * Checks DesktopHeldAlt, which takes each keyboard event with the role altRoleOf gives it and
 * calls back with the key-downs to pass on. A pressed Alt is held back until it proves not to be
 * the start of Alt+Enter. Each case feeds a fresh DesktopHeldAlt its typed events, records every
 * keycode passed on, and compares the list with the expected one in order.
 */
#include "screen/held_alt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace novaferry {
namespace {

// `mod` carries the modifiers held at the press. The case where Alt went up unseen sends Enter
// with none.
SDL_KeyboardEvent down(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.keysym.sym = key;
  event.keysym.mod = mod;
  event.repeat = repeat ? 1 : 0;
  return event;
}

SDL_KeyboardEvent up(SDL_Keycode key) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYUP;
  event.keysym.sym = key;
  return event;
}

// `typed` is the input in order; `sentOn` lists the keycodes expected at the callback, in order.
struct Case {
  const char* what;
  std::vector<SDL_KeyboardEvent> typed;
  std::vector<SDL_Keycode> sentOn;
};

// In these cases, when Enter comes with Alt held, only Enter goes on and Alt is swallowed. Any
// other key sends Alt and then itself. A lone Alt is sent only when it goes up, or at a repeat. An
// Alt still held sends nothing, and a release with nothing held back sends nothing.
TEST(HeldAlt, AnAltKeyDownGoesOnUnlessEnterFollowsWhileItIsHeld) {
  const Case cases[] = {
      {"Alt+Enter", {down(SDLK_LALT, KMOD_LALT), down(SDLK_RETURN, KMOD_LALT)}, {SDLK_RETURN}},
      {"Alt+keypad Enter",
       {down(SDLK_RALT, KMOD_RALT), down(SDLK_KP_ENTER, KMOD_RALT)},
       {SDLK_KP_ENTER}},
      {"Alt held long, then Enter",
       {down(SDLK_LALT, KMOD_LALT), down(SDLK_LALT, KMOD_LALT, true), down(SDLK_RETURN, KMOD_LALT),
        up(SDLK_LALT)},
       {SDLK_RETURN}},
      {"Alt+Enter twice, Alt held throughout",
       {down(SDLK_LALT, KMOD_LALT), down(SDLK_RETURN, KMOD_LALT), down(SDLK_RETURN, KMOD_LALT),
        up(SDLK_LALT)},
       {SDLK_RETURN, SDLK_RETURN}},
      {"Alt alone", {down(SDLK_LALT, KMOD_LALT), up(SDLK_LALT)}, {SDLK_LALT}},
      {"Alt alone, repeating",
       {down(SDLK_RALT, KMOD_RALT), down(SDLK_RALT, KMOD_RALT, true), up(SDLK_RALT)},
       {SDLK_RALT, SDLK_RALT}},
      {"Alt+Right",
       {down(SDLK_LALT, KMOD_LALT), down(SDLK_RIGHT, KMOD_LALT)},
       {SDLK_LALT, SDLK_RIGHT}},
      {"Alt+F11", {down(SDLK_LALT, KMOD_LALT), down(SDLK_F11, KMOD_LALT)}, {SDLK_LALT, SDLK_F11}},
      {"Alt still held", {down(SDLK_LALT, KMOD_LALT)}, {}},
      {"Enter after Alt went up unseen",
       {down(SDLK_LALT, KMOD_LALT), down(SDLK_RETURN)},
       {SDLK_LALT, SDLK_RETURN}},
      {"Enter alone", {down(SDLK_RETURN)}, {SDLK_RETURN}},
      {"Alt released with nothing held", {up(SDLK_LALT)}, {}},
  };
  for (const Case& c : cases) {
    DesktopHeldAlt held;
    std::vector<SDL_Keycode> sentOn;
    for (const SDL_KeyboardEvent& key : c.typed) {
      // Whatever the callback receives must be a key-down; releases are never passed on.
      held.take(key, altRoleOf(key), [&](const SDL_KeyboardEvent& keyDown) {
        EXPECT_EQ(keyDown.type, SDL_KEYDOWN) << c.what;
        sentOn.push_back(keyDown.keysym.sym);
      });
    }
    EXPECT_EQ(sentOn, c.sentOn) << c.what;
  }
}

// forget drops a held-back Alt, so its later release sends nothing and only Space arrives.
TEST(HeldAlt, AnAltHeldBackIsForgotten) {
  DesktopHeldAlt held;
  std::vector<SDL_Keycode> sentOn;
  const auto take = [&](const SDL_KeyboardEvent& key) {
    held.take(key, altRoleOf(key),
              [&](const SDL_KeyboardEvent& keyDown) { sentOn.push_back(keyDown.keysym.sym); });
  };
  take(down(SDLK_LALT, KMOD_LALT));
  held.forget();
  take(up(SDLK_LALT));
  take(down(SDLK_SPACE));
  EXPECT_EQ(sentOn, std::vector<SDL_Keycode>{SDLK_SPACE});
}

}  // namespace
}  // namespace novaferry

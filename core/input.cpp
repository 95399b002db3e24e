#include "core/input.h"

#include <algorithm>

#include "core/key_codes.h"

namespace novaferry {
namespace {

// Each pad's d-pad and stick are two controls of their own, and each finger
// on the touch pad another.
int dpadControl(int pad) {
  return 2 * pad;
}
int stickControl(int pad) {
  return 2 * pad + 1;
}
int touchControl(int finger) {
  return -1 - finger;
}

Arrows dpadOf(const std::bitset<padButtons>& buttons) {
  return Arrows(buttons.to_ulong() & Arrows().set().to_ulong());
}

AltRole altRoleOf(const Key& key) {
  if (key.code == altKey) {
    return AltRole::altDown;
  }
  return key.code == enterKey && (key.shift & altState) != 0 ? AltRole::enterWithAlt
                                                             : AltRole::other;
}

// Space, Page Up and Down, End, Home and the arrows.
bool scrollsThePage(std::uint16_t keyCode) {
  return keyCode >= spaceKey && keyCode <= downKey;
}

}  // namespace

WatchedGame* Input::watching() const {
  return watched_ != nullptr && watched_->active() ? watched_ : nullptr;
}

KeyAnswer Input::keyDown(const Key& key) {
  // An Alt held when the box opened belonged to the game that ended.
  if (session_.form().boxOpen()) {
    heldAlt_.forget();
  }
  KeyAnswer answer;
  heldAlt_.take(key, altRoleOf(key), [&](const Key& down) { deliver(down, answer); });
  return answer;
}

void Input::keyUp(const Key& key) {
  if (session_.form().boxOpen() || watching() != nullptr) {
    heldAlt_.forget();
  } else if (key.code == altKey) {
    KeyAnswer ignored;
    heldAlt_.take(key, AltRole::altUp, [&](const Key& down) { deliver(down, ignored); });
  }
}

void Input::deliver(const Key& key, KeyAnswer& answer) {
  if (isWindowKey(key.code, key.shift)) {
    const bool hosts = key.code == f11Key && hostTogglesOnF11_;
    // A held key toggles once.
    answer.toggleFullscreen = !hosts && !key.repeat;
    answer.keepFromHost = !hosts;
    return;
  }
  if (WatchedGame* shown = watching()) {
    shown->keyDown(key.code, steadyNow());
  } else {
    session_.keyDown(key.code, key.shift);
  }
  answer.keepFromHost = scrollsThePage(key.code);
}

void Input::pointer(bool down, int x, int y, bool touch) {
  // A watched game's box closes when the recording goes on.
  if (watching() != nullptr) {
    return;
  }
  Form1& form = session_.form();
  // On the title screen a tap starts a game as a key would.
  if (down && touch && !form.boxOpen() && form.title().visible()) {
    session_.keyDown(enterKey, 0);
  } else if (down) {
    session_.pointerDown(x, y);
  } else {
    session_.pointerUp(x, y);
  }
}

Input::Pad& Input::padOf(int id) {
  const auto found =
      std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
  return found != pads_.end() ? *found : pads_.emplace_back(Pad{id, {}, {}});
}

bool Input::pad(int id, const PadReading& reading, TickTime now) {
  Pad& pad = padOf(id);
  const Pad before = pad;
  if (!focused_ || watching() != nullptr) {
    padFound(id, reading);
    return false;
  }
  const std::bitset<padButtons> pressed = reading.buttons & ~pad.buttons;
  pad.buttons = reading.buttons;
  pad.stick = stickArrows(pad.stick, reading.x, reading.y);
  const bool changed = pad.buttons != before.buttons || pad.stick != before.stick;
  hold(dpadControl(id), dpadOf(reading.buttons), now);
  hold(stickControl(id), pad.stick, now);
  // On the title screen any key starts a game; in play the rules ignore
  // Enter; it closes the game-over box.
  for (std::size_t button = firstEnterButton; button < padButtons; ++button) {
    if (pressed[button]) {
      session_.keyDown(enterKey, 0);
    }
  }
  return changed;
}

void Input::padFound(int id, const PadReading& reading) {
  Pad& pad = padOf(id);
  pad.buttons = reading.buttons;
  pad.stick = stickArrows(pad.stick, reading.x, reading.y);
  arrows_.find(dpadControl(id), dpadOf(reading.buttons));
  arrows_.find(stickControl(id), pad.stick);
}

bool Input::padGone(int id) {
  // Not every driver lets go of what a pad held as it goes.
  const auto found =
      std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
  if (found == pads_.end()) {
    return false;
  }
  const bool held = found->buttons.any() || found->stick.any();
  pads_.erase(found);
  arrows_.find(dpadControl(id), {});
  arrows_.find(stickControl(id), {});
  return held;
}

void Input::touchPad(int finger, Arrows arrows, TickTime now) {
  if (watching() == nullptr) {
    hold(touchControl(finger), arrows, now);
  }
}

// While a recording is watched the button is its Space and, at its end, its
// Enter: a phone has no keys.
void Input::touchButton() {
  if (WatchedGame* shown = watching()) {
    const TickTime now = steadyNow();
    shown->keyDown(spaceKey, now);
    shown->keyDown(enterKey, now);
  } else {
    session_.keyDown(enterKey, 0);
  }
}

void Input::watch(WatchedGame* watched) {
  watched_ = watched;
  // What the player held belongs to the game left behind.
  heldAlt_.forget();
  arrows_.releaseAll();
}

void Input::focus(bool has) {
  focused_ = has;
  if (!has) {
    arrows_.stopRepeating();
  }
}

void Input::hold(int control, Arrows held, TickTime now) {
  const Arrows pressed = arrows_.hold(control, held, now);
  for (std::size_t arrow = 0; arrow < pressed.size(); ++arrow) {
    if (pressed[arrow]) {
      session_.keyDown(arrowKeyCode(arrow), 0);
    }
  }
}

void Input::runDue(TickTime now) {
  if (!shown_) {
    return;
  }
  if (WatchedGame* shown = watching()) {
    shown->runDue(now);
    return;
  }
  session_.runDue(now);
  if (const auto keyCode = arrows_.takeDue(now)) {
    session_.keyDown(*keyCode, 0);
  }
}

int Input::millisecondsToWait(TickTime now) const {
  if (!shown_) {
    return -1;
  }
  if (const WatchedGame* shown = watching()) {
    return shown->millisecondsToWait(now);
  }
  return earlierWait(session_.form().timers().millisecondsToWait(now),
                     arrows_.millisecondsToWait(now));
}

ButtonRole Input::buttonRole() const {
  if (watching() != nullptr) {
    return ButtonRole::none;
  }
  if (session_.form().boxOpen()) {
    return ButtonRole::ok;
  }
  return session_.form().title().visible() ? ButtonRole::start : ButtonRole::none;
}

}  // namespace novaferry

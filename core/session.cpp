/*
 * Routes a player's input and the timers' firings to Game, with an open game-over box taking keys
 * and clicks first. keyDown goes to the rules or to the box. pointerDown and pointerUp together
 * make a button click. runDue fires the due timers, and fire() fires the running one for a
 * recording's tick. Keys reaching the rules and every firing go to the recorder.
 */
#include "core/session.h"

#include "core/key_codes.h"

namespace novaferry {
namespace {

bool closesTheBox(std::uint16_t keyCode) {
  // Enter, Escape and Space are the keys that close the box.
  return keyCode == enterKey || keyCode == escapeKey || keyCode == spaceKey;
}

bool on(const Rect& area, int x, int y) {
  // Half-open: the right and bottom edges are outside.
  return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
}

}  // namespace

void Session::keyDown(std::uint16_t keyCode, std::uint16_t shift) {
  if (!form_.boxOpen()) {
    // The rules may change the code they are handed; the recording keeps the key.
    std::uint16_t given = keyCode;
    game_.Form_KeyDown(given, shift);
    if (recorder_ != nullptr) {
      // Keys taken by the box are not recorded; playback closes the box itself.
      recorder_->keyDown(keyCode, shift);
    }
  } else if (closesTheBox(keyCode)) {
    form_.closeBox();
  }
}

void Session::pointerDown(int x, int y) {
  pressedOnButton_ = form_.boxOpen() && on(form_.box().button(), x, y);
}

void Session::pointerUp(int x, int y) {
  // Both press and release must be on the button; releasing elsewhere cancels the click.
  if (pressedOnButton_ && form_.boxOpen() && on(form_.box().button(), x, y)) {
    form_.closeBox();
  }
  pressedOnButton_ = false;
}

void Session::runDue(TickTime now) {
  for (const TimerId id : {TimerId::Timer1, TimerId::Timer2}) {
    // The box is checked again for Timer2 because Timer1's firing may have opened it.
    if (!form_.boxOpen() && form_.timers().timer(id).due(now)) {
      form_.timers().timer(id).fire(now);
      fire(id);
    }
  }
}

bool Session::fire() {
  for (const TimerId id : {TimerId::Timer1, TimerId::Timer2}) {
    if (form_.timers().running(id)) {
      fire(id);
      return true;
    }
  }
  return false;
}

void Session::fire(TimerId id) {
  if (id == TimerId::Timer1) {
    game_.Timer1_Timer();
  } else {
    game_.Timer2_Timer();
  }
  if (recorder_ != nullptr) {
    recorder_->ticked();
    // A game over is where a player stops to look: all of it is written.
    if (form_.boxOpen()) {
      // Runs after the firing that opened the box, so the recording is kept through the game's
      // end.
      recorder_->keep();
    }
  }
}

void Session::record(SessionRecorder* recorder) {
  recorder_ = recorder;
  // The form gets the same recorder, null included, so the random numbers it hands out are
  // recorded with the events.
  form_.recordDraws(recorder);
}

}  // namespace novaferry

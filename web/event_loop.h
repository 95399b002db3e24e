#pragma once

#include <emscripten/html5.h>

#include "core/held_alt.h"
#include "rules/game.h"
#include "web/form1.h"

namespace novaferry {

// Brings the page's events to the game: key-downs, the timers' ticks at their
// deadlines, and a frame drawn whenever the display shows the next one.
class EventLoop {
 public:
  EventLoop(Form1& form, Game& game) : form_(form), game_(game) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  void start();

 private:
  // Wakes the game when the next running timer is due, and not before.
  void schedule();

  static void onTimeout(void* loop);
  static EM_BOOL onKeyDown(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* loop);
  // A key-down that goes on to the window's commands or to the game.
  EM_BOOL keyDown(const EmscriptenKeyboardEvent& event);
  static EM_BOOL onFrame(double time, void* loop);

  Form1& form_;
  Game& game_;
  HeldAlt<EmscriptenKeyboardEvent> heldAlt_;
};

}  // namespace novaferry

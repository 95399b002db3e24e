#pragma once

#include <emscripten/html5.h>

#include "core/held_alt.h"
#include "core/session.h"

namespace novaferry {

// Brings the page's events to the game: key-downs, clicks on the canvas, the
// timers' ticks at their deadlines, and a frame drawn whenever the display
// shows the next one.
class EventLoop {
 public:
  explicit EventLoop(Session& session) : session_(session) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  void start();

 private:
  // Wakes the game when the next running timer is due, and not before.
  void schedule();
  static void onTimeout(void* loop);
  static EM_BOOL onKeyDown(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* loop);
  // A key-down that goes on to the window's commands or to the game.
  EM_BOOL keyDown(const EmscriptenKeyboardEvent& event);
  static EM_BOOL onFrame(double time, void* loop);

  Session& session_;
  HeldAlt<EmscriptenKeyboardEvent> heldAlt_;
};

}  // namespace novaferry

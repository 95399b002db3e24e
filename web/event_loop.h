#pragma once

#include <emscripten/html5.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/held_alt.h"
#include "core/held_arrows.h"
#include "core/session.h"
#include "core/session_recorder.h"
#include "core/watched_game.h"
#include "web/gamepads.h"
#include "web/page.h"

namespace novaferry {

// Brings the page's events to the game: key-downs, the pointer on the canvas,
// the touch controls, the gamepads, the timers' ticks and the held arrows'
// repeats at their deadlines. A frame is drawn when the display shows the
// next one after any of them, and every frame while a gamepad is in, since
// a gamepad can only be read; on the title screen the page is otherwise idle.
// The games played are recorded for "Save this game"; a recording chosen
// with "Watch a game" is played instead of live play until it is left.
class EventLoop {
 public:
  explicit EventLoop(Session& session) : session_(session) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  void start();

 private:
  // Wakes the game when the next running timer or repeat is due, and not
  // before; draws what changed with the next frame.
  void schedule();
  void requestFrame();
  static void onTimeout(void* loop);
  static EM_BOOL onKeyDown(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* event, void* loop);
  // A key-down that goes on to the window's commands or to the game.
  EM_BOOL keyDown(const EmscriptenKeyboardEvent& event);
  static void onPointer(void* loop, int down, int x, int y, int touch);
  static void onTouchPad(void* loop, int finger, int arrows);
  static void onTouchButton(void* loop);
  static EM_BOOL onGamepadConnected(int type, const EmscriptenGamepadEvent* event, void* loop);
  static EM_BOOL onFrame(double time, void* loop);
  static const char* onRecorded(void* loop);
  static const char* onWatch(void* loop, const char* text, const char* name);
  // The watched game while it has the window.
  WatchedGame* watching();
  // Live play is recorded anew, from the title screen.
  void recordAnew();
  void showTitle();
  // What the touch button does now, for its label.
  page::ButtonRole buttonRole();

  Session& session_;
  HeldAlt<EmscriptenKeyboardEvent> heldAlt_;
  HeldArrows arrows_;
  Gamepads gamepads_;
  page::ButtonRole shownRole_ = page::ButtonRole::start;
  bool frameRequested_ = false;

  // What "Save this game" downloads, kept as it is played.
  struct Kept : RecordingSink {
    void write(std::string_view lines) override { text.append(lines); }
    std::string text;
  } recorded_;
  std::optional<SessionRecorder> recorder_;
  std::optional<WatchedGame> watched_;
  std::string refusal_;
  std::string shownTitle_ = form1Caption;
};

}  // namespace novaferry

#pragma once

#include <emscripten/html5.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/input.h"
#include "core/session.h"
#include "core/session_recorder.h"
#include "core/watched_game.h"
#include "web/gamepads.h"

namespace novaferry {

// Brings the page's events to the core's input, read once: key-downs, the
// pointer on the canvas, the touch controls, the gamepads, the focus and the
// page shown or hidden; wakes the game when the input says something is due.
// What changed is shown at once where the page shows its canvas as it is,
// and otherwise with the display's next frame; frames also come every frame
// while a gamepad is in, since a gamepad can only be read. On the title
// screen the page is otherwise idle. The games played are
// recorded for "Save this game"; a recording chosen with "Watch a game" is
// played instead of live play until it is left.
class EventLoop {
 public:
  // The browser makes its window fullscreen on F11 by itself.
  explicit EventLoop(Session& session) : session_(session), input_(session, true) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  void start();

 private:
  // Wakes the game when the input is next due, and not before; shows what
  // changed.
  void schedule();
  void showChanges();
  void present();
  void requestFrame();
  static void onTimeout(void* loop);
  static EM_BOOL onKeyDown(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* loop);
  static EM_BOOL onFocus(int type, const EmscriptenFocusEvent* event, void* loop);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* loop);
  static void onPointer(void* loop, int down, int x, int y, int touch);
  static void onTouchPad(void* loop, int finger, int arrows);
  static void onTouchButton(void* loop);
  static EM_BOOL onGamepadConnected(int type, const EmscriptenGamepadEvent* event, void* loop);
  static EM_BOOL onFrame(double time, void* loop);
  static const char* onRecorded(void* loop);
  static const char* onWatch(void* loop, const char* text, const char* name);
  // Once the watched game has given the window back, live play is recorded
  // anew, from the title screen; either way its mark is shown.
  void afterWatchedKey();
  // Live play is recorded anew, from the title screen.
  void recordAnew();
  void showTitle();

  Session& session_;
  Input input_;
  Gamepads gamepads_;
  ButtonRole shownRole_ = ButtonRole::start;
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

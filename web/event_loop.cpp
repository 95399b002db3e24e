#include "web/event_loop.h"

#include <chrono>
#include <vector>

#include "assets/carried_glyphs.h"
#include "core/key_codes.h"
#include "web/page.h"

namespace novaferry {
namespace {

// A keyboard event in the game's terms, read once.
Key keyOf(const EmscriptenKeyboardEvent& event) {
  return Key{
      desktopKeyCode(event.code),
      desktopShiftState(Modifiers{event.shiftKey != 0, event.ctrlKey != 0, event.altKey != 0}),
      event.repeat != 0};
}

}  // namespace

void EventLoop::start() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onKeyDown);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onKeyUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onFocus);
  emscripten_set_visibilitychange_callback(this, true, &onVisibility);
  emscripten_set_gamepadconnected_callback(this, true, &onGamepadConnected);
  page::listen({&onPointer, &onTouchPad, &onTouchButton, &onRecorded, &onWatch, this});
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
    input_.shown(visibility.hidden == 0);
  }
  recordAnew();
  schedule();
}

void EventLoop::recordAnew() {
  session_.record(nullptr);
  recorder_.reset();
  recorded_.text.clear();
  recorder_.emplace(recorded_);
  session_.record(&*recorder_);
}

void EventLoop::showTitle() {
  const std::string title = watched_ ? watched_->title() : std::string(form1Caption);
  if (title != shownTitle_) {
    shownTitle_ = title;
    page::showTitle(title);
  }
}

void EventLoop::afterWatchedKey() {
  if (watched_ && !watched_->active()) {
    input_.watch(nullptr);
    watched_.reset();
    recordAnew();
  }
  showTitle();
}

// The games since the page was opened, or since a watched game was left,
// with the firings still held back.
const char* EventLoop::onRecorded(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  if (self.recorder_) {
    self.recorder_->flush();
  }
  return self.recorded_.text.c_str();
}

// Plays a recording's text in place of live play once it is known to play
// whole; otherwise returns the line that says why, and nothing changes.
const char* EventLoop::onWatch(void* loop, const char* text, const char* name) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  std::vector<RecordedLine> lines;
  try {
    lines = checkRecording(text, name, carriedGlyphs());
  } catch (const RecordingUnreadable& unreadable) {
    self.refusal_ = unreadable.why;
    return self.refusal_.c_str();
  }
  // What is played from here on is the recording's, not the player's.
  if (self.recorder_) {
    self.recorder_->flush();
  }
  self.session_.record(nullptr);
  self.input_.watch(nullptr);
  self.watched_.reset();
  backToTitle(self.session_);
  self.watched_.emplace(self.session_, std::move(lines), std::chrono::steady_clock::now());
  self.input_.watch(&*self.watched_);
  self.showTitle();
  self.schedule();
  return nullptr;
}

void EventLoop::schedule() {
  page::wakeAfter(input_.millisecondsToWait(std::chrono::steady_clock::now()), &onTimeout, this);
  showChanges();
}

// Where the page shows the canvas itself, putting the changes on it costs no
// more than waiting for the display's next frame, and that wait would wake
// the page twice a tick. Where the page draws the playfield again, enlarged
// and smoothed, a draw may take longer than a tick: with frames the ticks
// catch up between the draws.
void EventLoop::showChanges() {
  if (page::showsCanvasItself()) {
    present();
  } else {
    requestFrame();
  }
}

void EventLoop::present() {
  page::present(session_.form().frame(), session_.form().present());
  if (const ButtonRole role = input_.buttonRole(); role != shownRole_) {
    shownRole_ = role;
    page::showButtonRole(role);
  }
}

void EventLoop::requestFrame() {
  if (!frameRequested_) {
    frameRequested_ = true;
    emscripten_request_animation_frame(&onFrame, this);
  }
}

EM_BOOL EventLoop::onGamepadConnected(int, const EmscriptenGamepadEvent*, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.gamepads_.announced();
  self.requestFrame();
  return EM_FALSE;
}

// A page that was frozen wakes late: the timers then run one tick and keep
// their pace from now, as after any stall; a held arrow repeats once.
void EventLoop::onTimeout(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.runDue(std::chrono::steady_clock::now());
  self.showTitle();
  self.schedule();
}

EM_BOOL EventLoop::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  const KeyAnswer answer = self.input_.keyDown(keyOf(*event));
  if (answer.toggleFullscreen) {
    page::toggleFullscreen();
  }
  self.afterWatchedKey();
  self.schedule();
  return answer.keepFromHost ? EM_TRUE : EM_FALSE;
}

EM_BOOL EventLoop::onKeyUp(int, const EmscriptenKeyboardEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.keyUp(keyOf(*event));
  self.schedule();
  return EM_FALSE;
}

EM_BOOL EventLoop::onFocus(int type, const EmscriptenFocusEvent*, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.focus(type == EMSCRIPTEN_EVENT_FOCUS);
  self.schedule();
  return EM_FALSE;
}

// A hidden page waits until it is shown again: to the game that is a stall,
// after which it goes on with one tick.
EM_BOOL EventLoop::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.shown(event->hidden == 0);
  self.schedule();
  return EM_FALSE;
}

// A frame also takes what is due: after the page has handled a key the
// browser may put its other tasks off for a while, but it keeps drawing. The
// gamepads can only be read, so they are read here, every frame, once the
// browser has shown the page one.
EM_BOOL EventLoop::onFrame(double, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.frameRequested_ = false;
  const TickTime now = std::chrono::steady_clock::now();
  if (self.gamepads_.read(self.input_, now)) {
    self.schedule();
  }
  if (self.gamepads_.anyIn()) {
    self.requestFrame();
  }
  if (self.input_.millisecondsToWait(now) == 0) {
    onTimeout(loop);
  }
  self.present();
  return EM_TRUE;
}

void EventLoop::onPointer(void* loop, int down, int x, int y, int touch) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.pointer(down != 0, x, y, touch != 0);
  // Closing the box stops no timer, but it may start none either: look again.
  self.schedule();
}

void EventLoop::onTouchPad(void* loop, int finger, int arrows) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.touchPad(finger, Arrows(static_cast<unsigned long>(arrows)),
                       std::chrono::steady_clock::now());
  self.schedule();
}

void EventLoop::onTouchButton(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.input_.touchButton();
  self.afterWatchedKey();
  self.schedule();
}

}  // namespace novaferry

#include "web/event_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/carried_glyphs.h"
#include "core/key_codes.h"
#include "web/page.h"

namespace novaferry {
namespace {

// The keys whose default would scroll the page under the game.
constexpr std::array<std::string_view, 9> scrollingKeys{
    "ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown", "Space", "PageUp", "PageDown", "Home", "End",
};

bool scrollsThePage(std::string_view code) {
  return std::find(scrollingKeys.begin(), scrollingKeys.end(), code) != scrollingKeys.end();
}

constexpr std::uint16_t enterKey = 13;
constexpr std::uint16_t spaceKey = 32;

// A finger on the touch pad is a control of its own, apart from the gamepads'.
int touchControl(int finger) {
  return -1 - finger;
}

bool isAlt(std::string_view code) {
  return code == "AltLeft" || code == "AltRight";
}

AltRole altRoleOf(const EmscriptenKeyboardEvent& down) {
  if (isAlt(down.code)) {
    return AltRole::altDown;
  }
  return desktopKeyCode(down.code) == desktopKeyCode("Enter") && down.altKey != 0
             ? AltRole::enterWithAlt
             : AltRole::other;
}

}  // namespace

void EventLoop::start() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onKeyDown);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onKeyUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onBlur);
  emscripten_set_gamepadconnected_callback(this, true, &onGamepadConnected);
  page::listen({&onPointer, &onTouchPad, &onTouchButton, &onRecorded, &onWatch, this});
  recordAnew();
  schedule();
}

WatchedGame* EventLoop::watching() {
  return watched_ && watched_->active() ? &*watched_ : nullptr;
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
  self.watched_.reset();
  self.arrows_.releaseAll();
  self.heldAlt_.forget();
  backToTitle(self.session_);
  self.watched_.emplace(self.session_, std::move(lines), std::chrono::steady_clock::now());
  self.showTitle();
  self.schedule();
  return nullptr;
}

void EventLoop::schedule() {
  const TickTime now = std::chrono::steady_clock::now();
  if (WatchedGame* shown = watching()) {
    page::wakeAfter(shown->millisecondsToWait(now), &onTimeout, this);
    requestFrame();
    return;
  }
  const int tick = session_.form().timers().millisecondsToWait(now);
  const int repeat = arrows_.millisecondsToWait(now);
  page::wakeAfter(tick < 0 || repeat < 0 ? std::max(tick, repeat) : std::min(tick, repeat),
                  &onTimeout, this);
  requestFrame();
}

void EventLoop::requestFrame() {
  if (!frameRequested_) {
    frameRequested_ = true;
    emscripten_request_animation_frame(&onFrame, this);
  }
}

EM_BOOL EventLoop::onGamepadConnected(int, const EmscriptenGamepadEvent*, void* loop) {
  static_cast<EventLoop*>(loop)->requestFrame();
  return EM_FALSE;
}

// A page that was hidden or frozen wakes late: the timers then run one tick
// and keep their pace from now, as after any stall; a held arrow repeats once.
void EventLoop::onTimeout(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  const TickTime now = std::chrono::steady_clock::now();
  if (WatchedGame* shown = self.watching()) {
    shown->runDue(now);
    self.showTitle();
    self.schedule();
    return;
  }
  self.session_.runDue(now);
  if (const auto keyCode = self.arrows_.takeDue(now)) {
    self.session_.keyDown(*keyCode, 0);
  }
  self.schedule();
}

EM_BOOL EventLoop::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  // An Alt held when the box opened belonged to the game that ended.
  if (self.session_.form().boxOpen()) {
    self.heldAlt_.forget();
  }
  EM_BOOL handled = EM_FALSE;
  self.heldAlt_.take(*event, altRoleOf(*event),
                     [&](const EmscriptenKeyboardEvent& down) { handled = self.keyDown(down); });
  return handled;
}

// Only Alt going up matters: it sends on an Alt held back.
EM_BOOL EventLoop::onKeyUp(int, const EmscriptenKeyboardEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  if (self.session_.form().boxOpen()) {
    self.heldAlt_.forget();
  } else if (isAlt(event->code)) {
    self.heldAlt_.take(*event, AltRole::altUp,
                       [&](const EmscriptenKeyboardEvent& down) { self.keyDown(down); });
  }
  return EM_FALSE;
}

// As a keyboard's repeats do, the held arrows' stop when the page loses the
// focus; a finger or pad that still holds one takes it up again.
EM_BOOL EventLoop::onBlur(int, const EmscriptenFocusEvent*, void* loop) {
  static_cast<EventLoop*>(loop)->arrows_.releaseAll();
  return EM_FALSE;
}

EM_BOOL EventLoop::keyDown(const EmscriptenKeyboardEvent& event) {
  const std::string_view code = event.code;
  std::uint16_t keyCode = desktopKeyCode(code);
  const std::uint16_t shift =
      desktopShiftState(Modifiers{event.shiftKey != 0, event.ctrlKey != 0, event.altKey != 0});
  if (isWindowKey(keyCode, shift)) {
    // The browser makes its window fullscreen on F11 by itself; Alt+Enter
    // asks it for the page. A held key toggles once.
    const bool browsers = code == "F11";
    if (!browsers && event.repeat == 0) {
      page::toggleFullscreen();
    }
    return browsers ? EM_FALSE : EM_TRUE;
  }
  if (WatchedGame* shown = watching()) {
    shown->keyDown(keyCode, std::chrono::steady_clock::now());
    if (!shown->active()) {
      watched_.reset();
      recordAnew();
    }
    showTitle();
    schedule();
    return scrollsThePage(code) ? EM_TRUE : EM_FALSE;
  }
  session_.keyDown(keyCode, shift);
  schedule();
  return scrollsThePage(code) ? EM_TRUE : EM_FALSE;
}

// A frame also takes a tick that is due: after the page has handled a key the
// browser may put its other tasks off for a while, but it keeps drawing. The
// gamepads can only be read, so they are read here.
EM_BOOL EventLoop::onFrame(double, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.frameRequested_ = false;
  const TickTime now = std::chrono::steady_clock::now();
  if (WatchedGame* shown = self.watching()) {
    if (shown->millisecondsToWait(now) == 0) {
      onTimeout(loop);
    }
  } else {
    if (self.gamepads_.read(self.arrows_, self.session_, now)) {
      self.schedule();
    }
    if (self.gamepads_.anyIn()) {
      self.requestFrame();
    }
    if (self.session_.form().timers().millisecondsToWait(now) == 0) {
      onTimeout(loop);
    }
  }
  page::present(self.session_.form().frame(), self.session_.form().present());
  if (const page::ButtonRole role = self.buttonRole(); role != self.shownRole_) {
    self.shownRole_ = role;
    page::showButtonRole(role);
  }
  return EM_TRUE;
}

page::ButtonRole EventLoop::buttonRole() {
  if (watching() != nullptr) {
    return page::ButtonRole::none;
  }
  if (session_.form().boxOpen()) {
    return page::ButtonRole::ok;
  }
  return session_.form().title().visible() ? page::ButtonRole::start : page::ButtonRole::none;
}

// The pointer on the canvas, in playfield pixels: a tap on the title screen
// starts a game as a key would; otherwise only the box's button takes it.
void EventLoop::onPointer(void* loop, int down, int x, int y, int touch) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  Form1& form = self.session_.form();
  if (self.watching() != nullptr) {
    return;
  }
  if (down != 0 && touch != 0 && !form.boxOpen() && form.title().visible()) {
    self.session_.keyDown(enterKey, 0);
  } else if (down != 0) {
    self.session_.pointerDown(x, y);
  } else {
    self.session_.pointerUp(x, y);
  }
  // Closing the box stops no timer, but it may start none either: look again.
  self.schedule();
}

void EventLoop::onTouchPad(void* loop, int finger, int arrows) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  if (self.watching() != nullptr) {
    return;
  }
  holdArrows(self.arrows_, self.session_, touchControl(finger),
             Arrows(static_cast<unsigned long>(arrows)), std::chrono::steady_clock::now());
  self.schedule();
}

// While a recording is watched the button is its Space and, at its end, its
// Enter: a phone has no keys.
void EventLoop::onTouchButton(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  if (WatchedGame* shown = self.watching()) {
    const TickTime now = std::chrono::steady_clock::now();
    shown->keyDown(spaceKey, now);
    shown->keyDown(enterKey, now);
    if (!shown->active()) {
      self.watched_.reset();
      self.recordAnew();
    }
    self.showTitle();
    self.schedule();
    return;
  }
  self.session_.keyDown(enterKey, 0);
  self.schedule();
}

}  // namespace novaferry

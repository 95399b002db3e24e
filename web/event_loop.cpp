#include "web/event_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/form1_design.h"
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

constexpr const char* canvas = "#form1";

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
  emscripten_set_mousedown_callback(canvas, this, true, &onMouse);
  emscripten_set_mouseup_callback(canvas, this, true, &onMouse);
  emscripten_request_animation_frame_loop(&onFrame, this);
  schedule();
}

void EventLoop::schedule() {
  page::wakeAfter(session_.form().timers().millisecondsToWait(std::chrono::steady_clock::now()),
                  &onTimeout, this);
}

// A page that was hidden or frozen wakes late: the timers then run one tick
// and keep their pace from now, as after any stall.
void EventLoop::onTimeout(void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  self.session_.runDue(std::chrono::steady_clock::now());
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
  session_.keyDown(keyCode, shift);
  schedule();
  return scrollsThePage(code) ? EM_TRUE : EM_FALSE;
}

// A frame also takes a tick that is due: after the page has handled a key the
// browser may put its other tasks off for a while, but it keeps drawing.
EM_BOOL EventLoop::onFrame(double, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  const TickTime now = std::chrono::steady_clock::now();
  if (self.session_.form().timers().millisecondsToWait(now) == 0) {
    onTimeout(loop);
  }
  page::present(self.session_.form().frame(), self.session_.form().present());
  return EM_TRUE;
}

// The canvas is shown at any size: a click is read in the playfield's pixels.
EM_BOOL EventLoop::onMouse(int type, const EmscriptenMouseEvent* event, void* loop) {
  EventLoop& self = *static_cast<EventLoop*>(loop);
  double width = 0;
  double height = 0;
  if (event->button != 0 ||
      emscripten_get_element_css_size(canvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS ||
      width <= 0 || height <= 0) {
    return EM_FALSE;
  }
  const int x = static_cast<int>(event->targetX * clientWidth / width);
  const int y = static_cast<int>(event->targetY * clientHeight / height);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    self.session_.pointerDown(x, y);
  } else {
    self.session_.pointerUp(x, y);
  }
  // Closing the box stops no timer, but it may start none either: look again.
  self.schedule();
  return EM_TRUE;
}

}  // namespace novaferry

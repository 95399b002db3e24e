#include "screen/key_flood.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace novaferry {

KeyFloodGuard::KeyFloodGuard(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
  }
}

KeyFloodGuard::~KeyFloodGuard() {
  if (listener_ != nullptr) {
    XCloseDisplay(static_cast<Display*>(listener_));
  }
}

void KeyFloodGuard::keepUp() {
  if (display_ != nullptr &&
      static_cast<std::size_t>(XQLength(static_cast<Display*>(display_))) > backlog_) {
    dropWaitingKeys();
  }
}

void KeyFloodGuard::tookIn(std::size_t keys) {
  if (display_ == nullptr) {
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (flooded_) {
    // Keys already on their way to SDL's connection when the flood was seen
    // still come there for a while.
    if (heardKeys() || keys > 0) {
      lastFlood_ = now;
    } else if (now - lastFlood_ >= calm) {
      endFlood();
    }
    return;
  }
  if (now - countedFrom_ >= calm) {
    countedFrom_ = now;
    counted_ = 0;
  }
  counted_ += keys;
  if (counted_ > floodKeys) {
    startFlood();
    dropWaitingKeys();
  }
}

int KeyFloodGuard::longestWait(int milliseconds) const {
  if (!flooded_) {
    return milliseconds;
  }
  const int looking = static_cast<int>(calm.count());
  return milliseconds < 0 ? looking : std::min(milliseconds, looking);
}

// Takes every event out of the queue once and puts back all but the keys, in
// their order: the work of one event each, however long the queue.
void KeyFloodGuard::dropWaitingKeys() {
  auto* display = static_cast<Display*>(display_);
  const int waiting = XQLength(display);
  std::vector<XEvent> kept;
  bool droppedKeys = false;
  for (int i = 0; i < waiting; ++i) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress || event.type == KeyRelease) {
      droppedKeys = true;
    } else {
      // An extension's event keeps its data only if claimed before the next
      // event is taken; the queue gets its own copy back.
      XGetEventData(display, &event.xcookie);
      kept.push_back(event);
    }
  }
  for (auto event = kept.rbegin(); event != kept.rend(); ++event) {
    XPutBackEvent(display, &*event);
    XFreeEventData(display, &event->xcookie);
  }
  backlog_ = std::max(backlogEvents, 2 * kept.size());
  if (droppedKeys) {
    lastFlood_ = std::chrono::steady_clock::now();
    if (!flooded_) {
      startFlood();
    }
  }
}

void KeyFloodGuard::startFlood() {
  lastFlood_ = std::chrono::steady_clock::now();
  // Without a connection of its own (the server takes no more clients) the
  // guard takes the quiet on SDL's for the flood's end; a flood still going
  // is then seen again at once.
  auto* listener = XOpenDisplay(DisplayString(static_cast<Display*>(display_)));
  if (listener != nullptr) {
    listener_ = listener;
    constexpr long keys = KeyPressMask | KeyReleaseMask;
    XSelectInput(listener, window_, keys);
    // Where the focus is on the game's window, the keys go to a window of
    // this connection, one pixel out of sight inside the game's, which the
    // window manager does not watch. Closing the connection destroys it, and
    // the focus goes back to its parent.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(listener, &focus, &revert);
    if (focus == window_) {
      XSetWindowAttributes attributes{};
      attributes.event_mask = keys;
      attributes.do_not_propagate_mask = keys;
      const Window sink = XCreateWindow(listener, window_, -1, -1, 1, 1, 0, 0, InputOnly,
                                        CopyFromParent, CWEventMask | CWDontPropagate, &attributes);
      XMapWindow(listener, sink);
      XSetInputFocus(listener, sink, RevertToParent, CurrentTime);
    }
    XFlush(listener);
  }
  takeKeys(false);
}

void KeyFloodGuard::endFlood() {
  // The game's window takes keys again before the focus comes back to it.
  takeKeys(true);
  if (listener_ != nullptr) {
    XCloseDisplay(static_cast<Display*>(listener_));
    listener_ = nullptr;
  }
  SDL_ResetKeyboard();
  counted_ = 0;
  countedFrom_ = std::chrono::steady_clock::now();
}

// Empties the guard's connection of what has come: a count, not the keys.
bool KeyFloodGuard::heardKeys() {
  auto* listener = static_cast<Display*>(listener_);
  if (listener == nullptr) {
    return false;
  }
  bool heard = false;
  while (XPending(listener) > 0) {
    XEvent event;
    XNextEvent(listener, &event);
    heard = heard || event.type == KeyPress;
  }
  return heard;
}

void KeyFloodGuard::takeKeys(bool take) {
  auto* display = static_cast<Display*>(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window_, &attributes) == 0) {
    return;
  }
  // A key the window does not take would go on to the window manager's
  // frame around it, which would then have the flood to work through
  // before it could close the window.
  constexpr long keys = KeyPressMask | KeyReleaseMask;
  XSetWindowAttributes changes{};
  changes.event_mask =
      take ? attributes.your_event_mask | keys : attributes.your_event_mask & ~keys;
  changes.do_not_propagate_mask =
      take ? attributes.do_not_propagate_mask & ~keys : attributes.do_not_propagate_mask | keys;
  XChangeWindowAttributes(display, window_, CWEventMask | CWDontPropagate, &changes);
  XSync(display, False);
  flooded_ = !take;
}

}  // namespace novaferry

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
  if (keys > floodKeys) {
    noteFlood();
  } else if (flooded_ && std::chrono::steady_clock::now() - lastFlood_ >= calm) {
    takeReleases(true);
    SDL_ResetKeyboard();
  }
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
    noteFlood();
  }
}

void KeyFloodGuard::noteFlood() {
  lastFlood_ = std::chrono::steady_clock::now();
  if (!flooded_) {
    takeReleases(false);
  }
}

void KeyFloodGuard::takeReleases(bool take) {
  auto* display = static_cast<Display*>(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window_, &attributes) == 0) {
    return;
  }
  // A release the window does not take would go on to the window manager's
  // frame around it, which would then have the flood to work through
  // before it could close the window.
  XSetWindowAttributes changes{};
  changes.event_mask = take ? attributes.your_event_mask | KeyReleaseMask
                            : attributes.your_event_mask & ~KeyReleaseMask;
  changes.do_not_propagate_mask = take ? attributes.do_not_propagate_mask & ~KeyReleaseMask
                                       : attributes.do_not_propagate_mask | KeyReleaseMask;
  XChangeWindowAttributes(display, window_, CWEventMask | CWDontPropagate, &changes);
  XFlush(display);
  flooded_ = !take;
}

}  // namespace novaferry

#include "screen/event_inbox.h"

#include <SDL_syswm.h>

namespace novaferry {

EventInbox::EventInbox(SDL_Window* window) : floodGuard_(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    xWindow_ = info.info.x11.window;
    // SDL says nothing of a window destroyed under it; the X event does.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  // The game reads key-downs only.
  SDL_EventState(SDL_KEYUP, SDL_IGNORE);
  SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
  // A quit asked for before the inbox opened.
  quit_ = SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
  SDL_SetEventFilter(&EventInbox::take, this);
}

EventInbox::~EventInbox() {
  SDL_SetEventFilter(nullptr, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
}

int EventInbox::take(void* inbox, SDL_Event* event) {
  return static_cast<EventInbox*>(inbox)->take(*event);
}

// Runs on whichever thread pushes the event, under SDL's filter lock.
int EventInbox::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_POLLSENTINEL:
      return 1;
    case SDL_QUIT:
      quit_.store(true, std::memory_order_relaxed);
      return 1;
    case SDL_SYSWMEVENT: {
      const XEvent& x = event.syswm.msg->msg.x11.event;
      if (x.type != DestroyNotify || x.xdestroywindow.window != xWindow_) {
        return 0;
      }
      windowLost_.store(true, std::memory_order_relaxed);
      const std::lock_guard lock(mutex_);
      return wakeOnce();
    }
    default: {
      const std::lock_guard lock(mutex_);
      arriving_.push_back(event);
      return wakeOnce();
    }
  }
}

// One event in SDL's queue is enough to end a wait; the rest stay out of it,
// however many come.
int EventInbox::wakeOnce() {
  const bool wake = !wakeQueued_;
  wakeQueued_ = true;
  return wake ? 1 : 0;
}

void EventInbox::collect(int milliseconds) {
  if (milliseconds != 0 && !quitRequested()) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
  }
  SDL_PumpEvents();
  // What the filter let into SDL's queue it has taken in already; it was there only to wake.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  keys_.clear();
  others_.clear();
  {
    const std::lock_guard lock(mutex_);
    for (const SDL_Event& event : arriving_) {
      (event.type == SDL_KEYDOWN ? keys_ : others_).push_back(event);
    }
    arriving_.clear();
    wakeQueued_ = false;
  }
  floodGuard_.tookIn(keys_.size());
}

void EventInbox::dropKeys() {
  keys_.clear();
}

}  // namespace novaferry

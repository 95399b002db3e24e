#include "screen/event_inbox.h"

#include <SDL_syswm.h>

#include <array>
#include <span>

namespace novaferry {
namespace {

// What goes to the game in the order it came: the key-downs, and the Alt
// releases that tell an Alt alone from the start of Alt+Enter.
bool keyInOrder(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN ||
         (event.type == SDL_KEYUP &&
          (event.key.keysym.sym == SDLK_LALT || event.key.keysym.sym == SDLK_RALT));
}

}  // namespace

EventInbox::EventInbox(SDL_Window* window) : floodGuard_(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    xWindow_ = info.info.x11.window;
    // SDL says nothing of a window destroyed under it; the X event does.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
  // What came before the inbox opened goes first; SDL would drop it.
  std::vector<SDL_Event> waiting;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (keyInOrder(event)) {
      arriving_.push_back(event);
    } else if (event.type == SDL_QUIT) {
      quit_ = true;
    } else if (event.type != SDL_KEYUP) {
      waiting.push_back(event);
    }
  }
  putBack(waiting);
  SDL_SetEventFilter(&EventInbox::take, this);
}

EventInbox::~EventInbox() {
  SDL_SetEventFilter(nullptr, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
}

int EventInbox::take(void* inbox, SDL_Event* event) {
  return static_cast<EventInbox*>(inbox)->take(*event);
}

// Runs on whichever thread pushes the event, under SDL's filter lock. Only
// keys and the X events are kept out of SDL's queue: SDL's own watchers (the
// game controllers') see an event only when it goes in.
int EventInbox::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys come only from the thread that reads the display, in the midst
      // of SDL's reading: the moment to see how far behind it is.
      floodGuard_.keepUp();
      if (!keyInOrder(event)) {
        return 0;
      }
      const std::lock_guard lock(mutex_);
      arriving_.push_back(event);
      return wakeOnce();
    }
    case SDL_SYSWMEVENT: {
      const XEvent& x = event.syswm.msg->msg.x11.event;
      if (x.type != DestroyNotify || x.xdestroywindow.window != xWindow_) {
        return 0;
      }
      windowLost_.store(true, std::memory_order_relaxed);
      const std::lock_guard lock(mutex_);
      return wakeOnce();
    }
    case SDL_QUIT:
      quit_.store(true, std::memory_order_relaxed);
      return 1;
    default:
      return 1;
  }
}

// One key in SDL's queue is enough to end a wait for events; the rest stay
// out of it, however many come.
int EventInbox::wakeOnce() {
  const bool wake = !wakeQueued_;
  wakeQueued_ = true;
  return wake ? 1 : 0;
}

void EventInbox::collect(int milliseconds) {
  if (milliseconds != 0 && !quitRequested()) {
    SDL_WaitEventTimeout(nullptr, floodGuard_.longestWait(milliseconds));
  }
  SDL_PumpEvents();
  keys_.clear();
  others_.swap(held_);
  held_.clear();
  std::array<SDL_Event, 64> batch;
  int count = 0;
  while ((count = SDL_PeepEvents(batch.data(), static_cast<int>(batch.size()), SDL_GETEVENT,
                                 SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    for (const SDL_Event& event : std::span(batch.data(), static_cast<std::size_t>(count))) {
      // A key here only woke the wait: the filter has it.
      if (!keyInOrder(event) && event.type != SDL_QUIT && event.type != SDL_SYSWMEVENT) {
        others_.push_back(event);
      }
    }
  }
  {
    const std::lock_guard lock(mutex_);
    keys_.swap(arriving_);
    wakeQueued_ = false;
  }
  floodGuard_.tookIn(keys_.size());
}

void EventInbox::putBack(const std::vector<SDL_Event>& events) {
  held_.insert(held_.end(), events.begin(), events.end());
}

}  // namespace novaferry

#pragma once

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "screen/key_flood.h"

namespace novaferry {

// What the display has sent, taken in as SDL reads it: the key-downs and the
// Alt releases, all of them in order and kept out of SDL's limited queue
// (other key releases are dropped, and so are the keys of a flood that got
// ahead of the game: see KeyFloodGuard); a quit request and the
// loss of the window noted the moment SDL sees them, ahead of any key still
// waiting; and everything else, which goes through SDL's queue as usual. The
// inbox is SDL's event filter for its life, so there is one at a time.
class EventInbox {
 public:
  // `window` is watched for being destroyed by someone else.
  explicit EventInbox(SDL_Window* window);
  ~EventInbox();
  EventInbox(const EventInbox&) = delete;
  EventInbox& operator=(const EventInbox&) = delete;

  // Waits until something comes or `milliseconds` pass (-1: no limit), then
  // takes in everything the display has sent so far, the keys and the other
  // events of the previous call dropped.
  void collect(int milliseconds);

  bool quitRequested() const { return quit_.load(std::memory_order_relaxed); }
  bool windowLost() const { return windowLost_.load(std::memory_order_relaxed); }
  // Key-downs and Alt releases, oldest first.
  const std::vector<SDL_Event>& keys() const { return keys_; }
  // Everything else but the quit request, oldest first.
  const std::vector<SDL_Event>& others() const { return others_; }
  // Events to be handed out again by the next call, ahead of what comes.
  void putBack(const std::vector<SDL_Event>& events);

 private:
  static int take(void* inbox, SDL_Event* event);
  int take(const SDL_Event& event);
  int wakeOnce();  // under the mutex

  unsigned long xWindow_ = 0;
  KeyFloodGuard floodGuard_;
  std::atomic<bool> quit_ = false;
  std::atomic<bool> windowLost_ = false;
  std::mutex mutex_;
  std::vector<SDL_Event> arriving_;  // keys, filled by the filter, under the mutex
  bool wakeQueued_ = false;
  std::vector<SDL_Event> keys_;
  std::vector<SDL_Event> others_;
  std::vector<SDL_Event> held_;
};

}  // namespace novaferry

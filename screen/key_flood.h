#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>

namespace novaferry {

// A flood of keys (a stuck key, a program typing) would keep the game and the
// window manager from everything else. SDL reads a key release on X11 by
// scanning the whole queue of events Xlib holds for the next key press, so
// each release costs more than the last, and does more work for each key
// besides. And the window manager may take keys on the game's window too:
// fluxbox does, and asks the server about the window for each one, so that
// after a flood of 100,000 keys it worked through them for many seconds
// before it took up a close. So once keys come faster than anyone types, the
// window stops taking keys on SDL's connection, and a connection of the
// guard's own takes them instead, only counting them to tell when the flood
// is over: while the game's window has the focus, the guard moves it to an
// input-only window of its own inside the game's, which nobody else watches.
// Once the flood is over, that connection closes (the focus going back to the
// game's window), SDL gets the keys again and forgets those it never saw
// released, letting go of a held Alt too. The keys of a flood that got ahead
// of the game before it was seen are dropped from Xlib's queue in one pass
// whenever too many events wait there. Does nothing on other displays.
class KeyFloodGuard {
 public:
  // More key presses than this within `calm` make a flood.
  static constexpr std::size_t floodKeys = 256;
  // More events than this waiting in Xlib's queue: the game has fallen
  // behind a flood.
  static constexpr std::size_t backlogEvents = 2048;
  // A flood is over after this long without a key.
  static constexpr std::chrono::milliseconds calm{250};

  explicit KeyFloodGuard(SDL_Window* window);
  ~KeyFloodGuard();
  KeyFloodGuard(const KeyFloodGuard&) = delete;
  KeyFloodGuard& operator=(const KeyFloodGuard&) = delete;

  // As SDL hands over a key, on the thread that reads the display: drops
  // the keys still waiting when too many events wait.
  void keepUp();
  // After a pass that took in `keys` key presses.
  void tookIn(std::size_t keys);
  // How long a pass may wait for events (-1: no limit): during a flood the
  // keys come to the guard's connection, which nothing waits on, so the
  // loop comes round to see whether they have stopped.
  int longestWait(int milliseconds) const;
  bool flooded() const { return flooded_; }

 private:
  void dropWaitingKeys();
  void startFlood();
  void endFlood();
  bool heardKeys();
  void takeKeys(bool take);

  void* display_ = nullptr;   // the X connection SDL reads, when there is one
  void* listener_ = nullptr;  // the guard's own, open during a flood
  unsigned long window_ = 0;
  bool flooded_ = false;
  std::chrono::steady_clock::time_point lastFlood_{};
  // Key presses taken in since `countedFrom_`.
  std::size_t counted_ = 0;
  std::chrono::steady_clock::time_point countedFrom_{};
  // The queue's length that calls for a pass: more than the events a pass
  // keeps, so that a queue long with other events is not gone through again
  // and again.
  std::size_t backlog_ = backlogEvents;
};

}  // namespace novaferry

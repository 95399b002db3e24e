#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>

namespace novaferry {

// SDL reads a key release on X11 by scanning the whole queue of events Xlib
// holds for the next key press, so once a flood of keys (a stuck key, a
// program typing) has got ahead of the game, each release costs more than the
// last and the game never catches up: it stops drawing and answers nothing.
// The guard keeps the queue short. The game reads key presses, and of the
// releases only Alt's: while keys come in a flood, the window stops taking
// releases, and whenever more events wait in Xlib's queue than the game would
// work off in a moment, their keys are dropped in one pass before SDL sees
// them. Once the flood is over the window takes releases again and SDL
// forgets the keys it never saw released, letting go of a held Alt too.
// Does nothing on other displays.
class KeyFloodGuard {
 public:
  // More key presses than this in one pass make a flood.
  static constexpr std::size_t floodKeys = 256;
  // More events than this waiting in Xlib's queue: the game has fallen
  // behind a flood.
  static constexpr std::size_t backlogEvents = 2048;
  // A flood is over after this long without one.
  static constexpr std::chrono::milliseconds calm{250};

  explicit KeyFloodGuard(SDL_Window* window);

  // As SDL hands over a key, on the thread that reads the display: drops
  // the keys still waiting when too many events wait.
  void keepUp();
  // After a pass that took in `keys` key presses.
  void tookIn(std::size_t keys);
  bool flooded() const { return flooded_; }

 private:
  void dropWaitingKeys();
  void noteFlood();
  void takeReleases(bool take);

  void* display_ = nullptr;  // the X connection SDL reads, when there is one
  unsigned long window_ = 0;
  bool flooded_ = false;
  std::chrono::steady_clock::time_point lastFlood_{};
  // The queue's length that calls for a pass: more than the events a pass
  // keeps, so that a queue long with other events is not gone through again
  // and again.
  std::size_t backlog_ = backlogEvents;
};

}  // namespace novaferry

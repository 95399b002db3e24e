#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>

namespace novaferry {

// SDL reads a key release on X11 by scanning the whole queue of events Xlib
// holds for the next key press, so under a flood of keys (a stuck key, a
// program typing) the queue grows, each release costs more than the last and
// the game never catches up. The game reads key presses, and of the releases
// only Alt's: while keys come in a flood, the window stops taking releases;
// once the flood is over it takes them again and SDL forgets the keys it never
// saw released, letting go of a held Alt too.
// Does nothing on other displays.
class KeyFloodGuard {
 public:
  // More key presses than this in one pass make a flood.
  static constexpr std::size_t floodKeys = 256;
  // A flood is over after this long without one.
  static constexpr std::chrono::milliseconds calm{250};

  explicit KeyFloodGuard(SDL_Window* window);

  // After a pass that took in `keys` key presses.
  void tookIn(std::size_t keys);
  bool flooded() const { return flooded_; }

 private:
  void takeReleases(bool take);

  void* display_ = nullptr;  // the X connection SDL reads, when there is one
  unsigned long window_ = 0;
  bool flooded_ = false;
  std::chrono::steady_clock::time_point lastFlood_{};
};

}  // namespace novaferry

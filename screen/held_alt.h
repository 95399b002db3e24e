#pragma once

#include <SDL.h>

#include <functional>

namespace novaferry {

// Alt goes down ahead of the Enter of Alt+Enter, a window command, and on the
// title screen any key starts a game. So an Alt key-down waits until the next
// key tells what it was: Enter while Alt is held makes it part of the command,
// and it is dropped; any other key going down, or Alt going up, sends it on,
// ahead of that key.
class HeldAlt {
 public:
  using Deliver = std::function<void(const SDL_KeyboardEvent& keyDown)>;

  // Takes the keys in the order they came, key-downs and Alt releases, and
  // gives `deliver` the key-downs that go on now, in order.
  void take(const SDL_KeyboardEvent& key, const Deliver& deliver);
  // Drops an Alt held back: it belonged to a game that has ended.
  void forget() { held_ = 0; }

 private:
  void sendOn(const Deliver& deliver);

  SDL_KeyboardEvent alt_{};
  int held_ = 0;  // the Alt key-down held back and its repeats since
};

}  // namespace novaferry

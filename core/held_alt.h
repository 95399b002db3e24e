#pragma once

#include "core/key_codes.h"

namespace novaferry {

// What a key event is to the window command Alt+Enter.
enum class AltRole { altDown, altUp, enterWithAlt, other };

// Alt goes down ahead of the Enter of Alt+Enter, a window command, and on the
// title screen any key starts a game. So an Alt key-down waits until the next
// key tells what it was: Enter while Alt is held makes it part of the command,
// and it is dropped; any other key going down, or Alt going up, sends it on,
// ahead of that key.
class HeldAlt {
 public:
  // Takes the keys in the order they came, key-downs and Alt releases, and
  // gives `deliver` the key-downs that go on now, in order.
  template <typename Deliver>
  void take(const Key& key, AltRole role, const Deliver& deliver) {
    switch (role) {
      case AltRole::altUp:
        sendOn(deliver);
        return;
      case AltRole::altDown:
        if (held_ == 0) {
          alt_ = key;
        }
        ++held_;
        return;
      case AltRole::enterWithAlt:
        forget();
        break;
      case AltRole::other:
        sendOn(deliver);
        break;
    }
    deliver(key);
  }
  // Drops an Alt held back: it belonged to a game that has ended.
  void forget() { held_ = 0; }

 private:
  template <typename Deliver>
  void sendOn(const Deliver& deliver) {
    for (; held_ > 0; --held_) {
      deliver(alt_);
    }
  }

  Key alt_{};
  int held_ = 0;  // the Alt key-down held back and its repeats since
};

}  // namespace novaferry

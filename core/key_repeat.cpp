/*
 * Keeps one repeating key and its next deadline: press rearms it for any key, and takeDue hands
 * the key out and moves the deadline on.
 */
#include "core/key_repeat.h"

namespace novaferry {

void KeyRepeat::press(std::uint16_t keyCode, TickTime now) {
  held_ = keyCode;
  deadline_ = now + keyRepeatDelay;
}

void KeyRepeat::release(std::uint16_t keyCode) {
  // Releasing a key other than the repeating one leaves the repeat running.
  if (held_ == keyCode) {
    held_.reset();
  }
}

int KeyRepeat::millisecondsToWait(TickTime now) const {
  return held_ ? millisecondsUntil(deadline_, now) : -1;
}

std::optional<std::uint16_t> KeyRepeat::takeDue(TickTime now) {
  if (!held_ || now < deadline_) {
    return std::nullopt;
  }
  deadline_ = nextDeadline(deadline_, now, keyRepeatInterval);
  return held_;
}

}  // namespace novaferry

#pragma once

#include <cstddef>

#include "core/game_timers.h"
#include "core/input.h"

namespace novaferry {

// The gamepads whose layout the browser knows (its "standard" mapping), read
// as the core's pads. The browser only lets them be read, so they are read
// once a frame.
class Gamepads {
 public:
  // The browser has shown the page a pad: until then it shows none, and
  // reading would only cost a frame its time.
  void announced() { announced_ = true; }
  // Reads every pad as it is at `now` into `input`. Returns whether anything
  // went down or up.
  bool read(Input& input, TickTime now);
  // Whether the last read found a pad to read.
  bool anyIn() const { return anyIn_; }

 private:
  // The pads the browser has numbered so far.
  std::size_t known_ = 0;
  bool announced_ = false;
  bool anyIn_ = false;
};

}  // namespace novaferry

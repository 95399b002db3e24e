#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "core/game_timers.h"
#include "core/held_arrows.h"
#include "core/session.h"

namespace novaferry {

// Control `control` holds `held` from `now` on: the arrows it takes up go to
// `session` as key-downs.
void holdArrows(HeldArrows& arrows, Session& session, int control, Arrows held, TickTime now);

// The gamepads whose layout the browser knows (its "standard" mapping),
// played as the desktop plays its controllers: the d-pad and the left stick
// are the arrows, A, B, X, Y and Start are Enter. The browser only lets them
// be read, so they are read once a frame.
class Gamepads {
 public:
  // Reads every pad as it is at `now`: the arrows it takes up or lets go go
  // to `arrows` as its controls, and each face button or Start that went down
  // is an Enter for `session`. Returns whether anything went down or up.
  bool read(HeldArrows& arrows, Session& session, TickTime now);
  // Whether the last read found a pad to read.
  bool anyIn() const { return anyIn_; }
  // A pad's controls, as `HeldArrows` tells them apart; other controls take
  // negative numbers.
  static int dpadControl(int pad) { return 2 * pad; }
  static int stickControl(int pad) { return 2 * pad + 1; }

 private:
  struct Pad {
    Arrows dpad;
    Arrows stick;
    std::bitset<5> enter;
  };

  // Lets go of all the pad at `index` held: it went, or is not one to read.
  // Returns whether it held anything.
  bool forget(std::size_t index, HeldArrows& arrows, Session& session, TickTime now);

  std::vector<Pad> pads_;
  bool anyIn_ = false;
};

}  // namespace novaferry

#pragma once

#include <chrono>
#include <string>

#include "harness/program_on_screen.h"

namespace novaferry::e2e {

// The game's pace as seen on screen: the taxi moves 5 pixels a tick.
struct TickRate {
  double ticksPerSecond = 0;  // over all legs
  double medianLegTicksPerSecond =
      0;                    // of the legs one by one: a stall of the machine slows only some
  double secondsFlown = 0;  // in straight legs, the turns between them left out
  int legs = 0;
};

// Starts a game on the title screen of `game` and keeps the taxi flying
// along the top floor, turning it well short of each wall, until it has flown
// `flight` in straight legs; a cab that ends the game only ends a leg. The
// rate is the steps over the time between the first sightings of each leg's
// first and last place; a leg ends where the machine stalled the game, which
// then drops the ticks it missed. The screen is read every 2 ms, so that the reading
// leaves the game its share of the processors. Fails with a reason in `failure` when the taxi does
// not fly that long within `timeout`.
TickRate measureTickRate(ProgramOnScreen& game, std::chrono::milliseconds flight,
                         std::chrono::milliseconds timeout, std::string& failure);

}  // namespace novaferry::e2e

#include "harness/tick_rate.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "harness/playfield.h"

namespace novaferry::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int stepPixels = 5;
// Longer than the game waits before it takes a late tick for a stall and
// drops the ticks missed: a leg ends where the taxi stood still that long.
constexpr std::chrono::milliseconds stall{100};
constexpr int turnLeftOf = 100;
constexpr int turnRightOf = 364;

bool showsTitleScreen(const Frame& frame) {
  return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
}

// The box's title bar.
bool showsGameOverBox(const Frame& frame) {
  return countColour(frame, 0x000080, 0, 0, frame.width - 1, frame.height - 1) > 1000;
}

// One straight flight: where and when it was first seen, and last.
struct Leg {
  bool facingRight = false;
  int firstX = 0;
  Clock::time_point firstSeen;
  int lastX = 0;
  Clock::time_point lastMoved;

  int steps() const { return std::abs(lastX - firstX) / stepPixels; }
  double seconds() const { return std::chrono::duration<double>(lastMoved - firstSeen).count(); }
};

}  // namespace

TickRate measureTickRate(ProgramOnScreen& game, std::chrono::milliseconds flight,
                         std::chrono::milliseconds timeout, std::string& failure) {
  TickRate rate;
  long steps = 0;
  std::vector<double> legRates;
  std::optional<Leg> leg;
  const auto endLeg = [&] {
    if (leg && leg->steps() > 0) {
      steps += leg->steps();
      rate.secondsFlown += leg->seconds();
      legRates.push_back(leg->steps() / leg->seconds());
      ++rate.legs;
    }
    leg.reset();
  };
  game.typeKey(XK_space);
  // A leg starts only where the taxi is seen at a new place for the first
  // time, so that each end is dated by the tick that moved it there.
  constexpr int unseen = -1000;
  int previousX = unseen;
  const Clock::time_point deadline = Clock::now() + timeout;
  while (rate.secondsFlown * 1000 < static_cast<double>(flight.count())) {
    if (Clock::now() >= deadline) {
      failure = "the taxi flew only " + std::to_string(rate.secondsFlown) + " s in straight legs";
      return rate;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // A sighting is dated halfway through reading the window.
    const Clock::time_point before = Clock::now();
    const std::optional<Frame> frame = game.capture();
    const Clock::time_point seen = before + (Clock::now() - before) / 2;
    if (!frame) {
      failure = "the window went away";
      return rate;
    }
    const std::optional<TaxiSighting> taxi = findTaxi(*frame);
    if (showsTitleScreen(*frame) || showsGameOverBox(*frame) || !taxi || taxi->y != floorLine(0)) {
      // Between games, or off the top floor: a new game.
      endLeg();
      previousX = unseen;
      if (showsTitleScreen(*frame)) {
        game.typeKey(XK_space);
      } else if (showsGameOverBox(*frame)) {
        game.typeKey(XK_Return);
      }
      continue;
    }
    const bool moved = previousX != unseen && previousX != taxi->x;
    previousX = taxi->x;
    if ((!taxi->facingRight && taxi->x <= turnLeftOf) ||
        (taxi->facingRight && taxi->x >= turnRightOf)) {
      endLeg();
      game.typeKey(taxi->facingRight ? XK_Left : XK_Right);
    } else if (leg && leg->facingRight == taxi->facingRight) {
      if (moved && seen - leg->lastMoved > stall) {
        // The next leg starts at the next step, dated by its own tick.
        endLeg();
      } else if (moved) {
        leg->lastX = taxi->x;
        leg->lastMoved = seen;
      }
    } else {
      endLeg();
      if (moved) {
        leg = Leg{taxi->facingRight, taxi->x, seen, taxi->x, seen};
      }
    }
  }
  rate.ticksPerSecond = static_cast<double>(steps) / rate.secondsFlown;
  std::sort(legRates.begin(), legRates.end());
  rate.medianLegTicksPerSecond = legRates[legRates.size() / 2];
  return rate;
}

}  // namespace novaferry::e2e

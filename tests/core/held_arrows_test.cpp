#include "core/held_arrows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace novaferry {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const TickTime start{seconds(1000)};
const Arrows none;
const Arrows leftArrow{0b0001};
const Arrows upArrow{0b0010};
const Arrows rightArrow{0b0100};
const Arrows downArrow{0b1000};

TEST(StickArrows, TakesHoldPastHalfWayAndLetsGoWithinAQuarter) {
  struct Case {
    Arrows held;
    double x;
    double y;
    Arrows after;
  };
  for (const Case& c : {
           Case{none, -0.49, 0.0, none},
           Case{none, -0.5, 0.0, leftArrow},
           Case{none, 0.5, 0.0, rightArrow},
           Case{none, 0.0, -0.5, upArrow},
           Case{none, 0.0, 0.5, downArrow},
           Case{none, 0.7, 0.7, rightArrow | downArrow},
           // Held, it lets go only within a quarter of the centre.
           Case{leftArrow, -0.26, 0.0, leftArrow},
           Case{leftArrow, -0.25, 0.0, leftArrow},
           Case{leftArrow, -0.24, 0.0, none},
           // Thrown across, it lets go of one side and takes the other.
           Case{leftArrow, 0.9, 0.0, rightArrow},
           Case{upArrow, 0.0, 0.3, none},
       }) {
    EXPECT_EQ(stickArrows(c.held, c.x, c.y), c.after)
        << c.held << " pushed to (" << c.x << ", " << c.y << ")";
  }
}

TEST(HeldArrows, AnArrowGoesDownOnceAndRepeatsAsAHeldKeyUntilItsControlLetsGo) {
  HeldArrows arrows;
  EXPECT_EQ(arrows.hold(0, leftArrow, start), leftArrow);
  EXPECT_EQ(arrows.hold(0, leftArrow, start + milliseconds(100)), none);
  EXPECT_EQ(arrows.millisecondsToWait(start), 500);
  EXPECT_EQ(arrows.takeDue(start + milliseconds(500)), 37);
  EXPECT_EQ(arrows.hold(0, none, start + milliseconds(520)), none);
  EXPECT_EQ(arrows.millisecondsToWait(start + milliseconds(520)), -1);
  EXPECT_EQ(arrows.takeDue(start + seconds(2)), std::nullopt);
}

// Two controls on the same arrow (a finger on the pad and the pad's stick,
// two gamepads): it repeats until the last of them lets go.
TEST(HeldArrows, AnArrowHeldByTwoControlsRepeatsUntilBothLetGo) {
  HeldArrows arrows;
  EXPECT_EQ(arrows.hold(1, upArrow, start), upArrow);
  EXPECT_EQ(arrows.hold(2, upArrow, start + milliseconds(100)), upArrow);
  EXPECT_EQ(arrows.hold(1, none, start + milliseconds(200)), none);
  EXPECT_EQ(arrows.takeDue(start + milliseconds(600)), 38);
  EXPECT_EQ(arrows.hold(2, none, start + milliseconds(610)), none);
  EXPECT_EQ(arrows.takeDue(start + seconds(2)), std::nullopt);
}

// A finger sliding from Left to Down on the pad: Down goes down and repeats
// in Left's place. As on a keyboard, an arrow taken up later takes the repeat
// over, and letting go of it ends the repeats.
TEST(HeldArrows, TheArrowTakenUpLastRepeatsAndReleaseAllStopsEverything) {
  HeldArrows arrows;
  arrows.hold(0, leftArrow, start);
  EXPECT_EQ(arrows.hold(0, downArrow, start + milliseconds(300)), downArrow);
  EXPECT_EQ(arrows.takeDue(start + milliseconds(500)), std::nullopt);
  EXPECT_EQ(arrows.takeDue(start + milliseconds(800)), 40);
  arrows.hold(5, rightArrow, start + seconds(1));
  arrows.hold(5, none, start + seconds(1));
  EXPECT_EQ(arrows.millisecondsToWait(start + seconds(1)), -1);

  arrows.hold(0, upArrow, start + seconds(2));
  arrows.releaseAll();
  EXPECT_EQ(arrows.takeDue(start + seconds(3)), std::nullopt);
  // Nothing is held any more: the next press goes down again.
  EXPECT_EQ(arrows.hold(0, upArrow, start + seconds(4)), upArrow);
}

}  // namespace
}  // namespace novaferry

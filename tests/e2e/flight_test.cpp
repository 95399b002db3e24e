#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

// Every move seen is whole taxi steps of 5 pixels the wanted way along floor 0.
void expectStepsAlongFloor0(const std::vector<TaxiSighting>& seen, int direction) {
  for (std::size_t i = 1; i < seen.size(); ++i) {
    SCOPED_TRACE("sighting " + std::to_string(i) + " at x " + std::to_string(seen[i].x));
    EXPECT_EQ(seen[i].y, floorLine(0));
    const int moved = (seen[i].x - seen[i - 1].x) * direction;
    EXPECT_GE(moved, 0);
    EXPECT_EQ(moved % 5, 0);
  }
}

// How many sightings a loaded machine takes on the way is its own business: two
// places are enough to show the taxi moved, and every move is checked for whole steps.
int distinctPlaces(const std::vector<TaxiSighting>& seen) {
  int places = seen.empty() ? 0 : 1;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    places += seen[i].x != seen[i - 1].x ? 1 : 0;
  }
  return places;
}

class FirstKey : public GameOnScreen, public ::testing::WithParamInterface<KeySym> {};

// Any key starts the game, a modifier alone or an arrow too, and none steers.
TEST_P(FirstKey, HidesTheTitleAndTheTaxiFliesLeftOnFloor0ToCollectThePassenger) {
  game().typeKey(GetParam());
  const std::vector<TaxiSighting> seen = watchTaxi(
      [](const TaxiSighting& taxi) { return taxi.x <= 60 && taxi.carrying; }, milliseconds(30000));
  ASSERT_FALSE(seen.empty()) << "the taxi never showed";
  EXPECT_LE(seen.front().x, 200);
  EXPECT_FALSE(seen.front().facingRight);
  EXPECT_GE(distinctPlaces(seen), 2);
  expectStepsAlongFloor0(seen, -1);
  // It stops at the left end wall with the passenger of floor 0 aboard, who no
  // longer waits in front of the tower.
  EXPECT_EQ(seen.back().x, 60);
  EXPECT_TRUE(seen.back().carrying);
  const std::optional<Frame> frame = game().capture();
  ASSERT_TRUE(frame);
  EXPECT_EQ(countColour(*frame, colour::titleFace, 0, 0, clientWidth - 1, clientHeight - 1), 0);
  EXPECT_EQ(countColour(*frame, colour::ground, 0, 340, clientWidth - 1, clientHeight - 1),
            clientWidth * 10);
  EXPECT_EQ(countColour(*frame, colour::white, 48, 91, 55, 107), 8 * 17);
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstKey, ::testing::Values(XK_space, XK_Shift_L, XK_Right),
                         [](const ::testing::TestParamInfo<KeySym>& key) {
                           return std::string(XKeysymToString(key.param));
                         });

TEST_F(GameOnScreen, RightTurnsTheFlyingTaxiRound) {
  game().typeKey(XK_space);
  const std::vector<TaxiSighting> outward =
      watchTaxi([](const TaxiSighting& taxi) { return taxi.x <= 170; }, milliseconds(30000));
  ASSERT_FALSE(outward.empty()) << "the taxi never showed";
  ASSERT_LE(outward.back().x, 170);
  game().typeKey(XK_Right);
  const std::vector<TaxiSighting> back =
      watchTaxi([](const TaxiSighting& taxi) { return taxi.facingRight && taxi.x >= 250; },
                milliseconds(30000));
  ASSERT_FALSE(back.empty());
  // The last sightings before the key took effect still face left.
  std::vector<TaxiSighting> turned;
  for (const TaxiSighting& taxi : back) {
    if (taxi.facingRight) {
      turned.push_back(taxi);
    }
  }
  ASSERT_FALSE(turned.empty()) << "the taxi never faced right";
  EXPECT_GE(turned.back().x, 250);
  EXPECT_GE(distinctPlaces(turned), 2);
  expectStepsAlongFloor0(turned, +1);
}

}  // namespace
}  // namespace novaferry::e2e

// The passenger's two poses, pixel for pixel: '#' black, '.' tower white.
#include <gtest/gtest.h>

#include <array>

#include "tests/assets/decoded.h"

namespace novaferry::test {
namespace {

using Pose = std::array<const char*, 17>;

const Pose standing = {
    ".######.",  // head, corner pixels white
    "########",  //
    "########",  //
    "######.#",  // the eye, looking right
    "######.#",  //
    "########",  //
    "########",  //
    ".######.",  //
    "...##...",  // neck
    "#..##..#",  // both hands turned up
    "########",  // arms
    "...##...",  // body
    "...##...",  //
    "..####..",  // hips
    ".##..##.",  // legs spread
    "##....##",  //
    "#......#",  //
};

const Pose stepping = {
    ".######.",  //
    "########",  //
    "########",  //
    "######.#",  //
    "######.#",  //
    "########",  //
    "########",  //
    ".######.",  //
    "...##...",  //
    "...##..#",  // right hand up
    "########",  //
    "#..##...",  // left hand down
    "...##...",  //
    "..####..",  //
    "..#..#..",  // legs straight down
    "..#..#..",  //
    "..#..#..",  //
};

void expectPose(Picture p, const Pose& pose) {
  const Decoded d = picture(p);
  ASSERT_EQ(d.width, 8);
  ASSERT_EQ(d.height, 17);
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(d.at(x, y), pose[y][x] == '#' ? black : white) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(Passenger, StandingPoseHasBothHandsUpAndLegsApart) {
  expectPose(Picture::hito4, standing);
}

TEST(Passenger, SteppingPoseHasOneHandDownAndLegsStraight) {
  expectPose(Picture::hito5, stepping);
}

}  // namespace
}  // namespace novaferry::test

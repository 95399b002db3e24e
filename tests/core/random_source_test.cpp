/*
 * Checks that toUnit maps raw 32-bit values into [0, 1), and that drawn numbers fall evenly into
 * 15 buckets.
 */
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace novaferry {
namespace {

TEST(RandomSource, StaysBelowOneAtTheLargestRawValue) {
  const float top = RandomSource::toUnit(std::numeric_limits<std::uint32_t>::max());
  EXPECT_LT(top, 1.0f);
  EXPECT_EQ(std::floor(15.0 * top), 14.0);
  EXPECT_EQ(RandomSource::toUnit(0), 0.0f);
}

TEST(RandomSource, DrawsSpreadOverEveryRoll) {
  RandomSource random;
  random.reseedFromClock();
  int counts[15] = {};
  for (int i = 0; i < 150000; ++i) {
    const float r = random.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ++counts[static_cast<int>(std::floor(15.0 * r))];
  }
  for (const int c : counts) {
    // 150000 draws over 15 buckets expect 10000 each, and the bounds allow 10 % either way.
    EXPECT_GT(c, 9000);
    EXPECT_LT(c, 11000);
  }
}

}  // namespace
}  // namespace novaferry

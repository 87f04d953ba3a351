// The random source: exact draws and the number of draws each function makes.
#include <gtest/gtest.h>

#include "RandomSource.h"

TEST(RandomSource, FirstDrawsAfterStartAre41Then18467) {
  SetRandomState(1);
  EXPECT_EQ(NextRandom(), 41);
  EXPECT_EQ(NextRandom(), 18467);
  EXPECT_EQ(NextRandom(), 6334);
}

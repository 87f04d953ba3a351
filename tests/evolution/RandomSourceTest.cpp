// The random source: exact draws, edge values and the number of draws each function makes.
#include <gtest/gtest.h>

#include <cstdint>

#include "RandomSource.h"

namespace {

// The generator step solved backwards (214013 is odd, so it has an inverse modulo 2^32).
std::uint32_t PreviousState(std::uint32_t state) {
  std::uint32_t inverse = 214013u;  // Newton's iteration doubles the correct low bits each time
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  return (state - 2531011u) * inverse;
}

// The state that makes the next draw yield r.
std::uint32_t StateBeforeDraw(int r) {
  return PreviousState(static_cast<std::uint32_t>(r) << 16);
}

// How many generator steps lie between two states (at most `limit`).
int DrawsBetween(std::uint32_t from, std::uint32_t to, int limit = 16) {
  SetRandomState(from);
  for (int n = 0; n <= limit; ++n) {
    if (RandomState() == to) return n;
    NextRandom();
  }
  return -1;
}

}  // namespace

TEST(RandomSource, FirstDrawsAfterStartAre41Then18467) {
  SetRandomState(1);
  EXPECT_EQ(NextRandom(), 41);
  EXPECT_EQ(NextRandom(), 18467);
  EXPECT_EQ(NextRandom(), 6334);
  EXPECT_EQ(NextRandom(), 26500);
  SetRandomState(1);
  EXPECT_DOUBLE_EQ(RandomUnit(), 41 / 32768.0);
  EXPECT_EQ(RandomIndex(3), 18467 * 3 / 32768);  // 1
}

TEST(RandomSource, ExtremeDrawsStayInRange) {
  SetRandomState(StateBeforeDraw(32767));
  EXPECT_EQ(RandomIndex(3), 2);
  SetRandomState(StateBeforeDraw(32767));
  EXPECT_EQ(RandomIndex(48), 47);
  SetRandomState(StateBeforeDraw(32767));
  EXPECT_LT(RandomUnit(), 1.0);
  SetRandomState(StateBeforeDraw(0));
  EXPECT_EQ(RandomIndex(3), 0);
}

TEST(RandomSource, EachFunctionMakesItsNumberOfDraws) {
  struct Case {
    const char* name;
    int (*call)();
    int draws;
  };
  const Case cases[] = {
      {"RandomUnit", [] { return static_cast<int>(RandomUnit() * 0); }, 1},
      {"RandomIndex(3)", [] { return RandomIndex(3); }, 1},
      {"WeightedChoice(0.5, 0.5)", [] { return WeightedChoice(0.5, 0.5); }, 1},
      {"RandomDelta(2, 0.0)", [] { return RandomDelta(2, 0.0); }, 1},
      {"RandomDelta(2, 1.0)", [] { return RandomDelta(2, 1.0); }, 2},
      {"RandomDelta(4, 1.0)", [] { return RandomDelta(4, 1.0); }, 2},
  };
  for (const Case& c : cases) {
    for (std::uint32_t start : {1u, 12345u, 0xFFFFFFFFu}) {
      SetRandomState(start);
      c.call();
      EXPECT_EQ(DrawsBetween(start, RandomState()), c.draws) << c.name;
    }
  }
}

TEST(RandomSource, DeltaWithProbabilityZeroIsZeroAndWithOneCoversTheRange) {
  SetRandomState(1);
  int seen[5] = {};
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(RandomDelta(2, 0.0), 0);
    const int d = RandomDelta(2, 1.0);
    ASSERT_GE(d, -2);
    ASSERT_LE(d, 2);
    ++seen[d + 2];
  }
  for (int n : seen) EXPECT_GT(n, 300);  // each of the five values about a fifth of the time
}

TEST(RandomSource, DeltaMapsTheSecondDrawOntoMinusAToA) {
  // -a + trunc(r2 * (2a + 1) / 32768) from the second draw r2.
  struct Case {
    int r2;
    int amplitude;
    int expected;
  };
  const Case cases[] = {{0, 2, -2},    {32767, 2, 2}, {6553, 2, -2},  {6554, 2, -1},
                        {16384, 2, 0}, {32767, 1, 1}, {10922, 1, -1}, {10923, 1, 0}};
  for (const Case& c : cases) {
    // p = 1: the first draw always passes, whatever it is; the second is r2.
    SetRandomState(PreviousState(StateBeforeDraw(c.r2)));
    EXPECT_EQ(RandomDelta(c.amplitude, 1.0), c.expected) << c.r2;
  }
}

TEST(RandomSource, WeightedChoiceRunningSums) {
  SetRandomState(1);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(WeightedChoice(0.0, 1.0), 1);
  // u = 32767/32768 is not below 0.5 + 0.25: no index matches, and the result is 0.
  SetRandomState(StateBeforeDraw(32767));
  EXPECT_EQ(WeightedChoice(0.5, 0.25), 0);
  // u just below the first running sum picks index 0; at it, index 1.
  SetRandomState(StateBeforeDraw(19660));  // 19660/32768 < 0.6
  EXPECT_EQ(WeightedChoice(0.6, 0.4), 0);
  SetRandomState(StateBeforeDraw(19661));  // 19661/32768 >= 0.6
  EXPECT_EQ(WeightedChoice(0.6, 0.4), 1);
}

// The portable exp, log and atan2 agree with the C library's to within a few units in the last
// place over the ranges breeding and the face checks use, and keep their edges.
#include <gtest/gtest.h>

#include <cmath>

#include "PortableMath.h"

namespace {

TEST(PortableMath, AgreesWithTheLibraryToTheLastFewBits) {
  for (double x = -30.0; x <= 30.0; x += 0.0137) {
    EXPECT_NEAR(PortableExp(x), std::exp(x), 1e-15 * std::exp(x)) << x;
  }
  for (double x = 1e-6; x < 1e4; x *= 1.071) {
    EXPECT_NEAR(PortableLog(x), std::log(x), 1e-15 * std::fmax(1.0, std::fabs(std::log(x)))) << x;
  }
  for (double a = -3.14159; a <= 3.14159; a += 0.0071) {
    for (double r : {1e-3, 1.0, 250.0}) {
      const double y = r * std::sin(a), x = r * std::cos(a);
      EXPECT_NEAR(PortableAtan2(y, x), std::atan2(y, x), 1e-15) << a << " r " << r;
    }
  }
}

TEST(PortableMath, Edges) {
  EXPECT_EQ(PortableExp(0.0), 1.0);
  EXPECT_EQ(PortableLog(1.0), 0.0);
  EXPECT_EQ(PortableLog(0.0), 0.0);   // no -inf into a step size
  EXPECT_EQ(PortableLog(-2.0), 0.0);  // nor a NaN
  EXPECT_EQ(PortableAtan2(0.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(PortableAtan2(0.0, -1.0), 3.141592653589793);
  EXPECT_DOUBLE_EQ(PortableAtan2(1.0, 0.0), 3.141592653589793 / 2);
  EXPECT_DOUBLE_EQ(PortableAtan2(-1.0, 0.0), -3.141592653589793 / 2);
}

}  // namespace

// Conversions of doubles to device coordinates: truncation toward zero that is defined for every
// input, and the saturating integer sums that device rectangles need.
#pragma once

#include <cstdint>
#include <limits>

// Truncates toward zero to a 32-bit int (T(2.7) = 2, T(-2.7) = -2). NaN gives 0 and values beyond
// the 32-bit range give the nearest limit, so no record can make the conversion undefined.
constexpr int Truncate(double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// a + b and a - b held in the 32-bit range.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
constexpr int SaturatingSub(int a, int b) {
  const std::int64_t diff = static_cast<std::int64_t>(a) - b;
  if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(diff);
}

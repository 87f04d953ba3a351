// Point mutation by groups: each group of points is moved by small whole numbers and kept only
// if its ordering test still holds, with at most 50 tries.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "Geometry.h"

// The values one coordinate can take in the tries of a group, low..high. The comparisons say
// whether the comparison could hold for some pair of values, and a sum holds every sum of the
// values (rounding is monotone), so a group test written once for points and for ranges tells
// of the ranges whether any try could pass it: a test that is a chain of such comparisons
// joined by && (never negated) cannot answer "no" where some try would pass.
struct ValueRange {
  double low = 0.0;
  double high = 0.0;
  constexpr ValueRange(double v) : low(v), high(v) {}  // NOLINT: a plain value is a range of one
  constexpr ValueRange(double lo, double hi) : low(lo), high(hi) {}
};
constexpr ValueRange operator+(ValueRange a, ValueRange b) {
  return {a.low + b.low, a.high + b.high};
}
constexpr bool operator<(ValueRange a, ValueRange b) {
  return a.low < b.high;
}
constexpr bool operator<=(ValueRange a, ValueRange b) {
  return a.low <= b.high;
}
constexpr bool operator>(ValueRange a, ValueRange b) {
  return a.high > b.low;
}
constexpr bool operator>=(ValueRange a, ValueRange b) {
  return a.high >= b.low;
}
struct PointRange {
  ValueRange x;
  ValueRange y;
};

// The points a group's tries can leave in the buffer: ranges for the group's own moved
// coordinates, the buffer's values for every other one. Indexed like the buffer.
class GroupReach {
 public:
  GroupReach(const Point* buffer, const int* points, const PointRange* ranges, int count)
      : buffer_(buffer), points_(points), ranges_(ranges), count_(count) {}
  PointRange operator[](int k) const {
    for (int i = 0; i < count_; ++i) {
      if (points_[i] == k) return ranges_[i];
    }
    return {buffer_[k].x, buffer_[k].y};
  }

 private:
  const Point* buffer_;
  const int* points_;
  const PointRange* ranges_;
  int count_;
};

using GroupTest = bool (*)(const Point* points);
// Whether some try of the group could pass its test, from the ranges of its points.
using GroupReachTest = bool (*)(const GroupReach& points);

struct MutationGroup {
  int points[8]{};  // in draw order
  int pointCount = 0;
  int amplitude = 0;         // a move is a whole number in -amplitude..amplitude
  bool yOnly = false;        // only the y of the point gets a draw
  int zeroX = -1;            // point whose x is set to 0 after every try (on the midline), or -1
  GroupTest test = nullptr;  // null: no test, the first try is kept
  // The same test on ranges, or null when it has none (every try is then made).
  GroupReachTest couldHold = nullptr;
};

constexpr MutationGroup GroupOf(std::initializer_list<int> points, int amplitude, int zeroX,
                                bool yOnly) {
  MutationGroup g;
  for (int k : points) g.points[g.pointCount++] = k;
  g.amplitude = amplitude;
  g.zeroX = zeroX;
  g.yOnly = yOnly;
  return g;
}
// A group whose test is a captureless lambda taking `const auto& v` and reading v[k].x and
// v[k].y: it serves on the buffer's points and on their ranges alike.
template <typename Test>
constexpr MutationGroup Group(std::initializer_list<int> points, int amplitude, int zeroX, Test,
                              bool yOnly = false) {
  MutationGroup g = GroupOf(points, amplitude, zeroX, yOnly);
  g.test = [](const Point* v) { return Test{}(v); };
  g.couldHold = [](const GroupReach& v) { return Test{}(v); };
  return g;
}
// A group without a test, or with a test on points only.
constexpr MutationGroup Group(std::initializer_list<int> points, int amplitude, int zeroX,
                              GroupTest test, bool yOnly = false) {
  MutationGroup g = GroupOf(points, amplitude, zeroX, yOnly);
  g.test = test;
  return g;
}
constexpr MutationGroup Group(std::initializer_list<int> points, int amplitude, int zeroX,
                              std::nullptr_t, bool yOnly = false) {
  return Group(points, amplitude, zeroX, GroupTest{nullptr}, yOnly);
}
inline constexpr int kNoZeroX = -1;
inline constexpr int kMaxGroupTries = 50;

// Ranges every moved coordinate is kept in (x of point k at 2k, y at 2k + 1), for "keep faces
// natural": a move past an edge is mirrored back inside, so that no try is lost to the range.
// Without them the moves are the plain ones.
struct PointBounds {
  const double* low = nullptr;
  const double* high = nullptr;
};

// One group: every try starts from the old values, draws x then y of each point in order,
// zeroes the midline x, and tests the whole buffer (earlier groups' final values included).
// After the 50th failed try the group's points get their old values back.
void MutateGroup(const MutationGroup& group, const Point* oldPoints, Point* buffer, double p,
                 PointBounds bounds = {});

// Ordering chains: Ascending(a, b, c) is a < b < c; AscendingOrEqual is a <= b <= c;
// Descending is a > b > c. On doubles, or on ranges (see ValueRange).
template <typename A, typename B>
constexpr bool Ascending(A a, B b) {
  return a < b;
}
template <typename A, typename B, typename... R>
constexpr bool Ascending(A a, B b, R... rest) {
  return a < b && Ascending(b, rest...);
}
template <typename A, typename B>
constexpr bool AscendingOrEqual(A a, B b) {
  return a <= b;
}
template <typename A, typename B, typename... R>
constexpr bool AscendingOrEqual(A a, B b, R... rest) {
  return a <= b && AscendingOrEqual(b, rest...);
}
template <typename A, typename B>
constexpr bool Descending(A a, B b) {
  return a > b;
}
template <typename A, typename B, typename... R>
constexpr bool Descending(A a, B b, R... rest) {
  return a > b && Descending(b, rest...);
}

// The face groups 1..49 and hairline groups 1..14, numbered as the mutation draws them.
inline constexpr int kFaceGroupCount = 49;
inline constexpr int kHaegiwaGroupCount = 14;
const MutationGroup& FaceGroup(int group);
const MutationGroup& HaegiwaGroup(int group);

// Whether a group's test holds on a relative point set (178 feature points or 57 haegiwa
// points). A group without a test always holds.
bool FaceGroupTestHolds(int group, const Point* relativePoints);
bool HaegiwaGroupTestHolds(int group, const Point* relativePoints);

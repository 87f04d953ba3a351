// Point mutation by groups: each group of points is moved by small whole numbers and kept only
// if its ordering test still holds, with at most 50 tries.
#pragma once

#include <initializer_list>

#include "Geometry.h"

using GroupTest = bool (*)(const Point* points);

struct MutationGroup {
  int points[8]{};  // in draw order
  int pointCount = 0;
  int amplitude = 0;         // a move is a whole number in -amplitude..amplitude
  bool yOnly = false;        // only the y of the point gets a draw
  int zeroX = -1;            // point whose x is set to 0 after every try (on the midline), or -1
  GroupTest test = nullptr;  // null: no test, the first try is kept
};

constexpr MutationGroup Group(std::initializer_list<int> points, int amplitude, int zeroX,
                              GroupTest test, bool yOnly = false) {
  MutationGroup g;
  for (int k : points) g.points[g.pointCount++] = k;
  g.amplitude = amplitude;
  g.zeroX = zeroX;
  g.test = test;
  g.yOnly = yOnly;
  return g;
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
// Descending is a > b > c.
constexpr bool Ascending(double a, double b) {
  return a < b;
}
template <typename... R>
constexpr bool Ascending(double a, double b, R... rest) {
  return a < b && Ascending(b, rest...);
}
constexpr bool AscendingOrEqual(double a, double b) {
  return a <= b;
}
template <typename... R>
constexpr bool AscendingOrEqual(double a, double b, R... rest) {
  return a <= b && AscendingOrEqual(b, rest...);
}
constexpr bool Descending(double a, double b) {
  return a > b;
}
template <typename... R>
constexpr bool Descending(double a, double b, R... rest) {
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

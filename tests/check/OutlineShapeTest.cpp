// Outline measures: self-crossing on outlines long enough to be tested in runs, areas, hulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "OutlineShape.h"

namespace {

// A circle-like outline of n points, radius r, traced as a renderer would (whole numbers).
std::vector<IntPoint> Round(int n, double r, double cx = 150, double cy = 150) {
  std::vector<IntPoint> v;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    v.push_back({static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy + r * std::sin(a))});
  }
  return v;
}

TEST(OutlineShape, CrossingsAnywhereAlongALongOutline) {
  std::vector<IntPoint> round = Round(400, 100);
  int n = TidyOutline(round.data(), static_cast<int>(round.size()));
  EXPECT_FALSE(OutlineCrossesItself(round.data(), n));

  // Two points swapped far apart: the outline now crosses itself.
  for (int k : {1, 57, 200, 390}) {
    std::vector<IntPoint> twisted = Round(400, 100);
    std::swap(twisted[k], twisted[(k + 150) % 400]);
    n = TidyOutline(twisted.data(), 400);
    EXPECT_TRUE(OutlineCrossesItself(twisted.data(), n)) << k;
  }
  // A small loop inside one run of edges, and one across the closing corner.
  std::vector<IntPoint> loop = {{0, 0}, {10, 0}, {10, 10}, {5, -5}, {20, 0}, {20, 20}, {0, 20}};
  EXPECT_TRUE(OutlineCrossesItself(loop.data(), static_cast<int>(loop.size())));
  std::vector<IntPoint> bow = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  EXPECT_TRUE(OutlineCrossesItself(bow.data(), 4));
  // Touching without crossing, and repeated points, do not count.
  std::vector<IntPoint> touch = {{0, 0}, {10, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}};
  n = TidyOutline(touch.data(), static_cast<int>(touch.size()));
  EXPECT_EQ(n, 6);
  EXPECT_FALSE(OutlineCrossesItself(touch.data(), n));
}

// Every pair of edges that do not share a corner, tested one by one.
bool CrossesByEveryPair(const std::vector<IntPoint>& p) {
  const int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(p[i], p[i + 1], p[j], p[(j + 1) % n])) return true;
    }
  }
  return false;
}

// The pruned search finds a crossing exactly when the test of every pair does: random outlines
// on a small grid, so that touching corners, collinear edges and flat or tall shapes abound.
TEST(OutlineShape, CrossingsAgreeWithTheTestOfEveryPair) {
  std::mt19937 random(7);
  int crossed = 0;
  for (int round = 0; round < 3000; ++round) {
    const int n = 4 + static_cast<int>(random() % 40);
    const int width = 1 + static_cast<int>(random() % 30);
    const int height = 1 + static_cast<int>(random() % 30);
    std::vector<IntPoint> shape;
    for (int k = 0; k < n; ++k) {
      shape.push_back({static_cast<int>(random() % width), static_cast<int>(random() % height)});
    }
    if (round % 2 == 0) shape = Round(n, width, 0, 0);  // mostly simple, then disturbed
    if (round % 2 == 0) shape[random() % n].y += static_cast<int>(random() % 7) - 3;
    shape.resize(static_cast<std::size_t>(TidyOutline(shape.data(), n)));
    const bool expected = CrossesByEveryPair(shape);
    crossed += expected;
    ASSERT_EQ(OutlineCrossesItself(shape.data(), static_cast<int>(shape.size())), expected)
        << "round " << round;
    // Spread over more than a thousand cells, where the edges are sorted rather than counted,
    // and moved far off: the enlarged copy crosses exactly when the shape does.
    std::vector<IntPoint> large = shape;
    for (IntPoint& p : large) p = {p.x * 64 - 5000, p.y * 64 + 3000};
    ASSERT_EQ(OutlineCrossesItself(large.data(), static_cast<int>(large.size())), expected)
        << "round " << round << ", enlarged";
  }
  EXPECT_GT(crossed, 500);  // both answers are well represented
  EXPECT_LT(crossed, 2500);
}

TEST(OutlineShape, AreaAndHull) {
  std::vector<IntPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<IntPoint> scratch(2 * 8 + 1);
  EXPECT_EQ(OutlineArea(square.data(), 4), 100);
  EXPECT_EQ(ConvexHullArea(square.data(), 4, scratch.data()), 100);
  // A notch of 5 x 5 taken out of the square: the hull is still the square.
  std::vector<IntPoint> notched = {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}, {0, 5}};
  EXPECT_EQ(OutlineArea(notched.data(), 6), 75);
  EXPECT_EQ(ConvexHullArea(notched.data(), 6, scratch.data()), 87.5);
  // The one-pass hull of a simple outline agrees, whichever way round it runs.
  std::vector<IntPoint> wide(2 * 400 + 4);
  for (std::vector<IntPoint> shape : {square, notched, Round(400, 100), Round(37, 9)}) {
    const int n = TidyOutline(shape.data(), static_cast<int>(shape.size()));
    const double hull = ConvexHullArea(shape.data(), n, wide.data());
    EXPECT_EQ(SimpleOutlineHullArea(shape.data(), n, wide.data()), hull);
    std::reverse(shape.begin(), shape.begin() + n);
    EXPECT_EQ(SimpleOutlineHullArea(shape.data(), n, wide.data()), hull);
  }
  // Far-out coordinates are clamped, never overflowing.
  std::vector<IntPoint> huge = {{-2000000000, 0}, {2000000000, 0}, {0, 2000000000}};
  const int n = TidyOutline(huge.data(), 3);
  EXPECT_GT(OutlineArea(huge.data(), n), 0);
  EXPECT_EQ(ConvexHullArea(huge.data(), n, scratch.data()), OutlineArea(huge.data(), n));
}

}  // namespace

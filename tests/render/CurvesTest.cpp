// Curve sampling, the natural spline, the outline primitives and truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "FaceRenderer.h"
#include "RenderTestSupport.h"
#include "TraceSurface.h"
#include "Truncate.h"

namespace {

void SetControls(FaceRenderer& r, std::initializer_list<Point> points) {
  int i = 0;
  for (const Point& p : points) {
    r.controlX[i] = p.x;
    r.controlY[i] = p.y;
    ++i;
  }
  r.controlCount = i;
}

// Working points 0.. set to the given positions.
void SetWorkingPoints(FaceRenderer& r, std::initializer_list<Point> points) {
  int i = 0;
  for (const Point& p : points) r.points[i++] = p;
}

}  // namespace

TEST(Truncate, TowardZeroAndDefinedEverywhere) {
  EXPECT_EQ(Truncate(2.7), 2);
  EXPECT_EQ(Truncate(-2.7), -2);
  EXPECT_EQ(Truncate(-0.5), 0);
  EXPECT_EQ(Truncate(std::nan("")), 0);
  EXPECT_EQ(Truncate(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
  EXPECT_EQ(Truncate(2147483647.5), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(-2147483648.5), std::numeric_limits<int>::min());
}

TEST(SampleCurve, WorkedSplineExample) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {10, 5}, {25, 0}});
  r.SampleCurve(0);
  ASSERT_EQ(r.sampleSegmentCount, 25);
  int highest = 0;
  for (int k = 0; k <= 25; ++k) {
    EXPECT_DOUBLE_EQ(r.sampleX[k], k);
    if (r.sampleY[k] > r.sampleY[highest]) highest = k;
  }
  EXPECT_EQ(r.sampleY[0], 0.0);
  EXPECT_EQ(r.sampleY[10], 5.0);
  EXPECT_EQ(highest, 12);
  EXPECT_NEAR(r.sampleY[12], 5.14, 0.01);
  EXPECT_GT(r.sampleY[1], 0.66);
  EXPECT_LT(r.sampleY[1], 0.67);
  // The last sample falls in the interval after the last point, whose coefficients are 0.
  EXPECT_EQ(r.sampleY[25], 0.0);
}

TEST(SampleCurve, SixPointSplineMatchesTheNaturalSpline) {
  // Reference values from an exact rational solve of the natural spline through these points.
  FaceRenderer r;
  SetControls(r, {{0, 3}, {7, -2}, {15, 5}, {26, 1}, {33, 8}, {48, 0}});
  r.SampleCurve(0);
  ASSERT_EQ(r.sampleSegmentCount, 48);
  const struct {
    int x;
    double y;
  } expected[] = {{1, 1.8000111082971175},  {5, -1.785686514971492},  {7, -2},
                  {11, 1.4070359397831012}, {20, 3.3541903362228513}, {30, 4.706843217145297},
                  {40, 8.176885688391888},  {47, 1.2133714240681546}, {48, 0}};
  for (const auto& e : expected) {
    EXPECT_EQ(r.sampleX[e.x], e.x);
    EXPECT_NEAR(r.sampleY[e.x], e.y, 1e-12) << "x = " << e.x;
  }
}

TEST(SampleCurve, AlongYSwapsTheRoles) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {5, 10}, {0, 25}});
  r.SampleCurve(1);
  ASSERT_EQ(r.sampleSegmentCount, 25);
  EXPECT_EQ(r.sampleY[7], 7.0);
  EXPECT_EQ(r.sampleX[10], 5.0);
  EXPECT_NEAR(r.sampleX[12], 5.14, 0.01);
}

TEST(SampleCurve, UnorderedPointsBecomeThePolylineThroughTheSortedPoints) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {20, 0}, {10, 5}});
  r.SampleCurve(0);
  ASSERT_EQ(r.sampleSegmentCount, 2);
  EXPECT_EQ(r.sampleX[1], 10.0);
  EXPECT_EQ(r.sampleY[1], 5.0);
  EXPECT_EQ(r.sampleX[2], 20.0);
  EXPECT_EQ(r.sampleY[2], 0.0);
}

TEST(SampleCurve, DuplicatesAlongXKeepTheLargerY) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {5, 1}, {5, 4}, {9, 0}});
  r.SampleCurve(0);
  ASSERT_EQ(r.controlCount, 3);
  ASSERT_EQ(r.sampleSegmentCount, 2);
  EXPECT_EQ(r.sampleX[1], 5.0);
  EXPECT_EQ(r.sampleY[1], 4.0);
  EXPECT_EQ(r.sampleX[2], 9.0);
}

TEST(SampleCurve, DuplicatesAlongYKeepTheXNearestTheFirstPoint) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {3, 5}, {1, 5}, {0, 9}});
  r.SampleCurve(1);
  ASSERT_EQ(r.controlCount, 3);
  EXPECT_EQ(r.sampleX[1], 1.0);
  // On a tie the one met first stays.
  SetControls(r, {{0, 0}, {2, 5}, {-2, 5}, {0, 9}});
  r.SampleCurve(1);
  ASSERT_EQ(r.controlCount, 3);
  EXPECT_EQ(r.sampleX[1], 2.0);
}

TEST(SampleCurve, ShortSpanStillGivesOneSegmentPerInterval) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {0.5, 1}, {1.5, 0}});
  r.SampleCurve(0);
  ASSERT_EQ(r.sampleSegmentCount, 2);
  EXPECT_EQ(r.sampleX[2], 1.5);
  EXPECT_EQ(r.sampleY[2], 0.0);
}

TEST(SampleCurve, LongSpanGivesAHundredEvenSamples) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {100, 10}, {300, 0}});
  r.SampleCurve(0);
  ASSERT_EQ(r.sampleSegmentCount, 99);
  for (int k = 0; k <= 99; ++k) EXPECT_DOUBLE_EQ(r.sampleX[k], k * 300.0 / 99);
  EXPECT_EQ(r.sampleY[99], 0.0);
}

TEST(SampleCurve, AnySamplingStepGivesBetweenNMinusOneAndNinetyNineSegments) {
  struct Case {
    double step;
    int segments;
  } cases[] = {
      {1.0, 30},         {2.0, 15},    {0.0, 99},  {-1.0, 3},
      {std::nan(""), 3}, {1e-300, 99}, {1e300, 3}, {std::numeric_limits<double>::infinity(), 3}};
  for (const Case& c : cases) {
    FaceRenderer r;
    r.samplingStep = c.step;
    SetControls(r, {{0, 0}, {10, 5}, {20, 2}, {30, 0}});
    r.SampleCurve(0);
    EXPECT_EQ(r.sampleSegmentCount, c.segments) << "step " << c.step;
    EXPECT_EQ(r.sampleX[c.segments], 30.0);
  }
}

TEST(SampleCurve, PointsThatCollapseToOneGiveOneSample) {
  FaceRenderer r;
  SetControls(r, {{5, 0}, {5, 3}});
  r.SampleCurve(0);
  EXPECT_EQ(r.controlCount, 1);
  EXPECT_EQ(r.sampleSegmentCount, 0);
  EXPECT_EQ(r.sampleY[0], 3.0);
}

TEST(AppendCurve, RunsFromTheFirstPointToTheLastAndTruncatesTowardZero) {
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 4.9}, {10, -4.9}, {-3.7, 2.2}});
  r.AppendCurve(0, {0, 1});
  r.AppendCurve(0, {1, 0});
  r.AppendCurve(0, {2, 0});
  ASSERT_EQ(r.outlineCount, 6);
  const IntPoint expected[] = {{0, 4}, {10, -4}, {10, -4}, {0, 4}, {-3, 2}, {0, 4}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r.outline[i].x, expected[i].x) << i;
    EXPECT_EQ(r.outline[i].y, expected[i].y) << i;
  }
}

TEST(AppendCurve, ReversedCurveAddsTheSamePointsInOppositeOrder) {
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 0}, {10, 5}, {25, 0}});
  r.AppendCurve(0, {0, 1, 2});
  r.AppendCurve(0, {2, 1, 0});
  ASSERT_EQ(r.outlineCount, 52);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(r.outline[i].x, r.outline[51 - i].x);
    EXPECT_EQ(r.outline[i].y, r.outline[51 - i].y);
  }
}

TEST(AppendCurve, OutlineNeverGrowsBeyondItsCapacity) {
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 0}, {50, 5}, {500, 0}});
  for (int i = 0; i < 9; ++i) r.AppendCurve(0, {0, 1, 2});
  EXPECT_EQ(r.outlineCount, FaceRenderer::kOutlineCapacity);
}

TEST(StrokeCurve, TwoPointsGiveOneLineAndACollapsedCurveNone) {
  FaceRenderer r;
  SetWorkingPoints(r, {{1, 2}, {9.8, 7.6}, {1, 9}});
  const std::string text = TraceSteps(r, [](FaceRenderer& f) {
    f.StrokeCurve(1, {1, 0});
    f.StrokeCurve(0, {0, 2});  // equal x: one point left, nothing drawn
  });
  EXPECT_EQ(text, "line pen=stock 1 2 9 7\n");
}

TEST(StrokeCurve, DrawsEverySegmentOfTheSampledCurve) {
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 0}, {10, 5}, {25, 0}});
  const std::string text = TraceSteps(r, [](FaceRenderer& f) { f.StrokeCurve(0, {0, 1, 2}); });
  const auto calls = ParseTrace(text);
  ASSERT_EQ(calls.size(), 25u);
  EXPECT_EQ(calls[9].numbers, (std::vector<long long>{9, 4, 10, 5}));
  EXPECT_EQ(calls[24].numbers[2], 25);
  EXPECT_EQ(calls[24].numbers[3], 0);
}

TEST(TrimOutline, KeepsOnePointAtOrBeyondEachLimit) {
  struct Case {
    std::initializer_list<int> xs;
    std::initializer_list<int> kept;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6}},
      {{0, 1, 3, 5, 8}, {1, 3, 5, 8}},
      {{3}, {3}},
      {{}, {}},
      {{0, 1}, {1}},  // both left of lo: the last one stays
  };
  for (const Case& c : cases) {
    FaceRenderer r;
    for (int x : c.xs) r.AppendOutlinePoint(x, 10 * x);
    r.TrimOutline(2, 6);
    ASSERT_EQ(r.outlineCount, static_cast<int>(c.kept.size()));
    int i = 0;
    for (int x : c.kept) {
      EXPECT_EQ(r.outline[i].x, x);
      EXPECT_EQ(r.outline[i].y, 10 * x);
      ++i;
    }
  }
}

TEST(FillOutline, DrawsEvenAnEmptyOutlineAndReleasesItsBrush) {
  FaceRenderer r;
  std::string text;
  TraceSurface surface(&text);
  r.surface = &surface;
  r.FillOutline(0x123456);
  r.AppendOutlinePoint(1, 2);
  r.FillOutline(0xABCDEF);
  EXPECT_EQ(text,
            "polygon pen=stock brush=123456 0\n"
            "polygon pen=stock brush=ABCDEF 1 1 2\n");
  EXPECT_EQ(r.outlineCount, 0);
  EXPECT_EQ(surface.LiveObjectCount(), 0);
  EXPECT_EQ(surface.CreatedObjectCount(), 2);
  EXPECT_EQ(surface.SelectedBrushHandle(), kStockWhiteBrush);
}

TEST(DrawDisc, TruncatesCentreAndRadiusAndSaturates) {
  FaceRenderer r;
  const std::string text = TraceSteps(r, [](FaceRenderer& f) {
    f.DrawDisc(2.9, -2.9, 1.9);
    f.DrawDisc(2147483000.0, 0, 1000.0);
  });
  EXPECT_EQ(text,
            "ellipse pen=stock brush=stock 1 -3 3 -1\n"
            "ellipse pen=stock brush=stock 2147482000 -1000 2147483647 1000\n");
}

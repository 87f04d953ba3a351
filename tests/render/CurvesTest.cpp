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

// Writes the control arrays directly, past the loading that AppendCurve and StrokeCurve do from
// the working points, so a SampleCurve test decides the exact input order.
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
  // A point's place in the list becomes its working index, the number that AppendCurve and
  // StrokeCurve take in their index lists.
  for (const Point& p : points) r.points[i++] = p;
}

}  // namespace

TEST(Truncate, TowardZeroAndDefinedEverywhere) {
  EXPECT_EQ(Truncate(2.7), 2);
  EXPECT_EQ(Truncate(-2.7), -2);
  EXPECT_EQ(Truncate(-0.5), 0);
  // A plain cast of NaN or of a value outside the int range is undefined in C++, so these inputs
  // need a result of their own: 0 for NaN, the nearer int limit for the rest.
  EXPECT_EQ(Truncate(std::nan("")), 0);
  EXPECT_EQ(Truncate(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
  EXPECT_EQ(Truncate(2147483647.5), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(-2147483648.5), std::numeric_limits<int>::min());
}

// By hand: the second derivative at the middle point is -0.2 / 2 = -0.1, which makes the first
// interval 0.66667 t - 0.0016667 t^3. That gives 0.665 at x = 1, and the second interval peaks
// near x = 12 at 5.142, past the middle point.
TEST(SampleCurve, WorkedSplineExample) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {10, 5}, {25, 0}});
  r.SampleCurve(0);
  // The span of 25 divided by a sampling step of 1 gives 25 segments, hence 26 samples numbered 0
  // to 25.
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
    // The curve starts at 0 and has 48 segments over a span of 48, so the sample number equals x
    // and can serve as the index.
    EXPECT_EQ(r.sampleX[e.x], e.x);
    EXPECT_NEAR(r.sampleY[e.x], e.y, 1e-12) << "x = " << e.x;
  }
}

// The natural spline written out step by step, each formula evaluated left to right as it
// reads, to hold the renderer's samples to the last bit: another order of the same
// operations can move a sample across a whole number and so change a drawn coordinate.
static void SplineAsWritten(const double* t, const double* v, int n, int S, double* st,
                            double* sv) {
  // Room for at most six points. The entries of M that no loop writes stay 0, which is the natural
  // end condition at the first and last point.
  double mu[6] = {}, lambda[6] = {}, d[6] = {};
  for (int i = 1; i <= n - 2; ++i) {
    double h0 = t[i] - t[i - 1];
    double h1 = t[i + 1] - t[i];
    mu[i] = h0 / (h0 + h1);
    lambda[i] = 1 - mu[i];
    // The floor comes after mu and lambda are formed, so it changes only the divisors in d. It
    // keeps two nearly equal positions from dividing by zero.
    if (std::fabs(h1) < 1e-10) h1 = 1e-10;
    if (std::fabs(h0) < 1e-10) h0 = 1e-10;
    d[i] = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0) / (h1 + h0);
  }
  // Forward elimination of mu below the diagonal, then back substitution.
  double diag[6] = {}, rhs[6] = {}, M[6] = {};
  for (int i = 1; i <= n - 2; ++i) {
    diag[i] = 2;
    rhs[i] = d[i];
    // Row 1 has nothing to eliminate, because its left neighbour M[0] is 0.
    if (i > 1) {
      const double w = mu[i] / diag[i - 1];
      diag[i] = 2 - w * lambda[i - 1];
      rhs[i] = d[i] - w * rhs[i - 1];
    }
  }
  // Runs from the last inner point down, since each row needs the M to its right; the first row
  // solved reads M[n - 1], which is 0. With three points this is simply d[1] / 2.
  for (int i = n - 2; i >= 1; --i) M[i] = (rhs[i] - lambda[i] * M[i + 1]) / diag[i];
  double b1[6] = {}, b2[6] = {}, b3[6] = {};
  // Stops at the last interval, so the coefficients that belong to the last point itself remain 0.
  for (int i = 0; i <= n - 2; ++i) {
    double h = t[i + 1] - t[i];
    if (std::fabs(h) < 1e-10) h = 1e-10;
    b2[i] = M[i] / 2;
    b3[i] = (M[i + 1] - M[i]) / (6 * h);
    b1[i] = (v[i + 1] - v[i]) / h - h * b2[i] - h * (h * b3[i]);
  }
  int c = 0;
  for (int k = 0; k <= S; ++k) {
    // Multiplies by the span before dividing by S. Dividing first would round differently and
    // could miss a whole number that this order hits exactly.
    const double tau = t[0] + k * (t[n - 1] - t[0]) / S;
    // A sample lying on a point belongs to the interval that starts there. The final sample
    // therefore moves c to the last point, where delta is 0 and the value is v[n - 1] itself. At
    // most one interval is passed per sample.
    if (c + 1 < n && tau >= t[c + 1]) ++c;
    const double delta = tau - t[c];
    sv[k] = ((b3[c] * delta + b2[c]) * delta + b1[c]) * delta + v[c];
    st[k] = tau;
  }
  // With S = 0 the quotient above would be 0 / 0, so the first sample is taken straight from the
  // first point.
  st[0] = t[0];
  sv[0] = v[0];
}

TEST(SampleCurve, SplineSamplesAreTheFormulasToTheLastBit) {
  // The cases cover negative starts, fractional values, uneven intervals and steps other than 1.
  // For example, a span of 67 at step 0.7 gives 95 segments, and a span of 85 at step 3.7 gives
  // 22.
  const struct {
    std::initializer_list<Point> points;
    double step;
  } cases[] = {
      {{{0, 3}, {7, -2}, {15, 5}, {26, 1}, {33, 8}, {48, 0}}, 1.0},
      {{{-83, 12.37}, {-61, -4.91}, {-40, 7.5}, {-2, 0.3}}, 1.0},
      {{{-30, -91.6}, {-11, -70.25}, {4, -88.1}, {19, -60.7}, {37, -79.3}}, 0.7},
      {{{5, 1.5}, {6, 7.25}, {90, -3.75}}, 3.7},
      {{{-140, 0}, {-3, 55.5}, {160, -20.125}}, 1.0},  // 99 segments over 300
  };
  for (const auto& c : cases) {
    FaceRenderer r;
    r.samplingStep = c.step;
    SetControls(r, c.points);
    const int n = r.controlCount;
    double t[6], v[6];
    // The points are copied before sampling, because SampleCurve may reorder the control points
    // and drop duplicates in place.
    for (int i = 0; i < n; ++i) {
      t[i] = r.controlX[i];
      v[i] = r.controlY[i];
    }
    r.SampleCurve(0);
    int S = static_cast<int>((t[n - 1] - t[0]) / c.step);
    // Fewer segments than points falls back to one per interval, and 99 is the ceiling, which is
    // why the sample arrays below hold 100 entries.
    if (S < n) S = n - 1;
    if (S > 99) S = 99;
    ASSERT_EQ(r.sampleSegmentCount, S);
    double st[100], sv[100];
    SplineAsWritten(t, v, n, S, st, sv);
    for (int k = 0; k <= S; ++k) {
      // EXPECT_EQ is meant here: EXPECT_DOUBLE_EQ would accept a difference of a few units in the
      // last place, which is exactly what this test has to catch.
      EXPECT_EQ(r.sampleX[k], st[k]) << "t[0] " << t[0] << " sample " << k;
      EXPECT_EQ(r.sampleY[k], sv[k]) << "t[0] " << t[0] << " sample " << k;
    }
  }
}

// The worked example with x and y exchanged. Axis 1 makes y the evenly stepped coordinate and x
// the splined one, so the same 5.14 appears in sampleX[12].
TEST(SampleCurve, AlongYSwapsTheRoles) {
  FaceRenderer r;
  SetControls(r, {{0, 0}, {5, 10}, {0, 25}});
  r.SampleCurve(1);
  ASSERT_EQ(r.sampleSegmentCount, 25);
  EXPECT_EQ(r.sampleY[7], 7.0);
  EXPECT_EQ(r.sampleX[10], 5.0);
  EXPECT_NEAR(r.sampleX[12], 5.14, 0.01);
}

// The x values 0, 20, 10 are not ascending, so they are sorted and joined directly: two segments,
// one per interval, where sampling the span of 20 would have given twenty.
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

// The points are already in order here, so the repeated x = 5 alone switches from the spline to
// the polyline. Of the values 1 and 4 the larger stays, and controlCount drops from 4 to 3.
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

// The first point has x = 0, so of x = 3 and x = 1 at the same y the nearer, 1, survives.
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

TEST(SampleCurve, TiesAlongYAreMetInTheOrderTheExchangeSortLeaves) {
  // Sorting (6, 5a, 5b, 0) by exchanging every later smaller point into place leaves
  // (0, 5b, 5a, 6): 5b (x = -2) is met first and stays, although 5a (x = 2) came first in the
  // input and is as near to the x of the first point.
  FaceRenderer r;
  // The exchanges run (6, 5a, 5b, 0) to (5a, 6, 5b, 0) to (0, 6, 5b, 5a), then (0, 5b, 6, 5a),
  // then (0, 5b, 5a, 6). A stable sort would leave 5a first and change the drawn line.
  SetWorkingPoints(r, {{0, 6}, {2, 5}, {-2, 5}, {0, 0}});
  const std::string text = TraceSteps(r, [](FaceRenderer& f) { f.StrokeCurve(1, {0, 1, 2, 3}); });
  EXPECT_EQ(text,
            "line pen=stock 0 0 -2 5\n"
            "line pen=stock -2 5 0 6\n");
}

TEST(SampleCurve, SamplePositionsAreFirstPlusStepTimesSpanOverSegments) {
  // A span of 135 in 99 segments: k * 135 / 99 lands exactly on 15, 30, 60, 105 and 120 for
  // k = 11, 22, 44, 77, 88, where k * (135 / 99) falls just short and would truncate one lower.
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 0}, {60, 20}, {135, 0}});
  std::string text = TraceSteps(r, [](FaceRenderer& f) {
    f.AppendCurve(0, {0, 1, 2});
    f.FillOutline(0x000001);
  });
  const auto calls = ParseTrace(text);
  ASSERT_EQ(calls.size(), 1u);
  // A polygon's numbers are its point count followed by x, y pairs, so the x of sample k sits at 1
  // + 2 * k.
  ASSERT_EQ(calls[0].numbers[0], 100);
  const struct {
    int k;
    int x;
  } exact[] = {{11, 15}, {22, 30}, {44, 60}, {77, 105}, {88, 120}};
  for (const auto& e : exact) {
    // Checks that the other order of operations really truncates differently for this k; without
    // that the next line would prove nothing.
    ASSERT_NE(Truncate(e.k * (135.0 / 99)), e.x) << "not a discriminating case: " << e.k;
    EXPECT_EQ(calls[0].numbers[1 + 2 * e.k], e.x) << "sample " << e.k;
  }
  EXPECT_EQ(calls[0].numbers[1 + 2 * 99], 135);
}

// The span of 1.5 at step 1 gives one segment, fewer than the three points, so the count is raised
// to n - 1 = 2.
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

// With a span of 30 and four points, 30 / 0 is infinite and stops at 99, while -30, NaN and 30 /
// 1e300 all end below the point count and become 3. The last sample stays on the last point in
// each case.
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

// Both points share x = 5, so only the larger y, 3, is left. One point makes zero segments but
// still one valid sample.
TEST(SampleCurve, PointsThatCollapseToOneGiveOneSample) {
  FaceRenderer r;
  SetControls(r, {{5, 0}, {5, 3}});
  r.SampleCurve(0);
  EXPECT_EQ(r.controlCount, 1);
  EXPECT_EQ(r.sampleSegmentCount, 0);
  EXPECT_EQ(r.sampleY[0], 3.0);
}

// Each two-point curve adds just its two ends, so three curves give six points. The second runs
// from x = 10 back to 0 and must keep that direction in the outline although sampling goes upward.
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
  // Each curve adds 26 points, so entry i of the first faces entry 51 - i of the second.
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(r.outline[i].x, r.outline[51 - i].x);
    EXPECT_EQ(r.outline[i].y, r.outline[51 - i].y);
  }
}

TEST(AppendCurve, EndsLevelAlongTheAxisAreNotReversed) {
  // Only a first point strictly beyond the last reverses the loading order, and the order
  // decides which of two tied points along y survives: here the one given first.
  FaceRenderer r;
  // Along y both ends are at 5 and both lie 1 away from the x of (0, 0). Reversed loading would
  // keep (-1, 5) and the polygon would end at -1 5.
  SetWorkingPoints(r, {{1, 5}, {0, 0}, {-1, 5}});
  const std::string text = TraceSteps(r, [](FaceRenderer& f) {
    f.AppendCurve(1, {0, 1, 2});
    f.FillOutline(0x000001);
  });
  EXPECT_EQ(text, "polygon pen=stock brush=000001 2 0 0 1 5\n");
}

TEST(AppendCurve, OutlineNeverGrowsBeyondItsCapacity) {
  FaceRenderer r;
  SetWorkingPoints(r, {{0, 0}, {50, 5}, {500, 0}});
  // Each curve has a span of 500 and so 100 samples; nine of them offer 900 points, and those past
  // the capacity are dropped.
  for (int i = 0; i < 9; ++i) r.AppendCurve(0, {0, 1, 2});
  EXPECT_EQ(r.outlineCount, FaceRenderer::kOutlineCapacity);
}

TEST(StrokeCurve, TwoPointsGiveOneLineAndACollapsedCurveNone) {
  FaceRenderer r;
  SetWorkingPoints(r, {{1, 2}, {9.8, 7.6}, {1, 9}});
  const std::string text = TraceSteps(r, [](FaceRenderer& f) {
    // Given from (9.8, 7.6) to (1, 2), the line is still drawn upward in y from (1, 2): a stroke
    // follows the sorted order, not the order of the indices.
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
  // At x = 9 the spline is 6 - 1.215 = 4.785, which truncates to 4; the next sample is the control
  // point (10, 5).
  EXPECT_EQ(calls[9].numbers, (std::vector<long long>{9, 4, 10, 5}));
  EXPECT_EQ(calls[24].numbers[2], 25);
  EXPECT_EQ(calls[24].numbers[3], 0);
}

// With limits 2 and 6, points exactly on a limit end the outline there. Where none lies on it, as
// in 0, 1, 3, 5, 8, the neighbours 1 and 8 just outside stay, so the outline still spans the whole
// range.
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
    // y is ten times x, so a point whose coordinates were moved separately would show up.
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
  // The fill also empties the outline, so the next shape starts from nothing.
  EXPECT_EQ(r.outlineCount, 0);
  EXPECT_EQ(surface.LiveObjectCount(), 0);
  EXPECT_EQ(surface.CreatedObjectCount(), 2);
  EXPECT_EQ(surface.SelectedBrushHandle(), kStockWhiteBrush);
}

// The first disc becomes centre (2, -2) and radius 1, hence the box 1 -3 3 -1. In the second, the
// right edge 2147484000 exceeds the int range and stops at 2147483647.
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

// The face steps on traces: which shapes each flag value draws, and where.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderTestSupport.h"

namespace {

using Steps = std::function<void(FaceRenderer&)>;

// Runs the renderer's face drawing steps one at a time and checks the shapes they put into a text
// trace. The fixture prepares one face at size 300 before a test; the test changes flags on a
// copy, runs a step through Trace, then counts line prefixes, parses the calls into numbers, or
// compares the text with that of hand-written curve calls. Both sides of such a comparison use the
// same working points, so a difference comes from which curves are drawn, with what pen or brush,
// or in what order. Numbered points are read through W, so expected positions follow the face
// file.
class FaceStepsTest : public testing::Test {
 protected:
  void SetUp() override { prepared_ = PrepareFace("test_face.txt", 300); }

  // The face copy with some flags changed; the working points stay as laid out.
  FaceFeatures FaceWith(std::initializer_list<std::pair<int, int>> flags) const {
    // Working on a copy lets a case start from the prepared flags rather than those left by the
    // case before. A test whose flags must also go through preparation, such as the open mouth
    // one, changes the record and calls PrepareFace instead.
    FaceFeatures face = prepared_.face;
    // The key is used directly as an index into flags, so it must be a valid flag number; if a key
    // is listed twice, the later value stays.
    for (const auto& [flag, value] : flags) face.flags[flag] = value;
    return face;
  }
  std::string Trace(const Steps& steps) const { return TraceSteps(prepared_.renderer, steps); }
  const Point& W(int k) const { return prepared_.renderer.W(k); }

  PreparedFace prepared_;
};

bool Contains(const std::string& text, const std::string& part) {
  // An empty part is refused because find would report it at position 0 of any text, and a
  // reference trace that drew nothing would then count as found.
  return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(FaceStepsTest, EyeStyles) {
  // Reference trace for both upper lids. Contains looks for it as one unbroken piece, so the left
  // lid must be followed directly by the right one in the tested trace.
  const Steps upperLids = [](FaceRenderer& f) {
    f.StrokeCurve(0, {5, 4, 3, 2, 1, 0});
    f.StrokeCurve(0, {178, 179, 180, 181, 182, 183});
  };
  const Steps lowerLids = [](FaceRenderer& f) {
    f.StrokeCurve(0, {8, 7, 6});
    f.StrokeCurve(0, {184, 185, 186});
  };
  const std::string upper = Trace(upperLids);
  const std::string lower = Trace(lowerLids);
  // One row per value of flag 3. For example, 2 expects neither whites nor irises and strokes the
  // lower lids alone, while 6 expects none of the four.
  struct Case {
    int f3;
    bool whites, irises, upperLines, lowerLines;
  } cases[] = {
      {0, true, false, false, false},  {1, true, true, false, false},
      {2, false, false, false, true},  {3, false, false, true, false},
      {4, true, true, true, false},    {5, true, true, true, true},
      {6, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "f3 = " << c.f3);
    const FaceFeatures face = FaceWith({{3, c.f3}});
    // The steps are traced apart, so a shape is credited to the step that drew it and white or
    // skin-coloured polygons of different steps are not mixed up.
    const std::string whites = Trace([&](FaceRenderer& f) { f.FillEyeWhites(face); });
    const std::string irises = Trace([&](FaceRenderer& f) { f.DrawIrises(face); });
    const std::string above = Trace([&](FaceRenderer& f) { f.MaskAboveUpperLids(face); });
    const std::string below = Trace([&](FaceRenderer& f) { f.MaskBelowLowerLids(face); });
    const std::string lines = Trace([&](FaceRenderer& f) { f.StrokeFaceLines(face); });
    EXPECT_EQ(CountPrefix(whites, "polygon pen=1:FFFFFF brush=FFFFFF"), c.whites ? 2 : 0);
    // The prefix count would miss a shape with another pen or brush; this also demands a wholly
    // empty trace for styles without whites.
    EXPECT_EQ(whites.size() > 0, c.whites);
    // The mask above the upper lids goes with the whites, but the one below the lower lids is
    // expected for all seven values.
    EXPECT_EQ(CountPrefix(above, "polygon pen=1:96C8FF brush=96C8FF"), c.whites ? 2 : 0);
    EXPECT_EQ(CountPrefix(below, "polygon pen=1:96C8FF brush=96C8FF"), 2);
    EXPECT_EQ(CountPrefix(irises, "ellipse pen=stock brush=323232"), c.irises ? 2 : 0);
    // The highlights depend on the iris radius as well as on flag 3: a radius of 3 draws none. Two
    // here therefore also relies on the radius in the face file.
    EXPECT_EQ(CountPrefix(irises, "ellipse pen=1:FFFFFF brush=FFFFFF"), c.irises ? 2 : 0);
    // The remaining flags keep the values of the face file and may add lines of their own, so the
    // lids are searched for rather than compared with the whole trace.
    EXPECT_EQ(Contains(lines, upper), c.upperLines);
    EXPECT_EQ(Contains(lines, lower), c.lowerLines);
  }
}

TEST_F(FaceStepsTest, EyeWhiteFollowsTheLidCutAtTheCorners) {
  const FaceFeatures face = FaceWith({{3, 0}});
  const auto calls = ParseTrace(Trace([&](FaceRenderer& f) { f.FillEyeWhites(face); }));
  ASSERT_EQ(calls.size(), 2u);
  // Left eye: from the outer corner 4 along the lid to the inner corner 1, down to 6, along the
  // lower lid to 8.
  const auto& left = calls[0].numbers;
  // A polygon's numbers start with the vertex count, followed by x, y pairs, so index 1 is the
  // first x and index 3 the second. The first vertex may lie on or before the corner and the
  // second must be past it, which allows just one leading vertex before the cut.
  EXPECT_LE(left[1], W(4).x);
  EXPECT_GT(left[3], W(4).x);
  // With n vertices the last pair sits at 2n - 1 and 2n; for n = 3 that is indexes 5 and 6.
  const long long n = left[0];
  EXPECT_EQ(left[2 * n - 1], W(8).x);
  EXPECT_EQ(left[2 * n], W(8).y);
  // The right eye runs the other way: from the inner corner (mirror of 1) outward.
  const auto& right = calls[1].numbers;
  EXPECT_LE(right[1], W(179).x);
  EXPECT_GT(right[3], W(179).x);
  EXPECT_EQ(right[2 * right[0] - 1], W(184).x);
}

TEST_F(FaceStepsTest, IrisRadiusAndHighlight) {
  // The expected highlight fits a third of the radius without its sign, rounded down, and needs a
  // radius above 3: 8 gives 2 and 9 gives 3, but 3 gives no highlight rather than 1.
  struct Case {
    double radius;
    int highlight;  // -1: none
  } cases[] = {{3, -1}, {-3, -1}, {4, 1}, {5, 1}, {6, 2}, {8, 2}, {-8, 2}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius);
    // A fresh renderer copy keeps the changed radius out of the next case. The x of point 24 is
    // the iris radius, not a position.
    FaceRenderer r = prepared_.renderer;
    r.points[24].x = c.radius;
    const FaceFeatures face = FaceWith({{3, 1}});
    const auto calls = ParseTrace(TraceSteps(r, [&](FaceRenderer& f) { f.DrawIrises(face); }));
    // Irises come first, left then right, and highlights after them in the same order, so calls 2
    // and 3 exist only when a highlight is expected.
    ASSERT_EQ(calls.size(), c.highlight < 0 ? 2u : 4u);
    // The centre is cut to a whole number before the radius is applied. An ellipse's numbers are
    // left, top, right and bottom, so indexes 0 and 2 are cx - R and cx + R.
    const long long cx = static_cast<long long>(W(9).x);
    const long long R = static_cast<long long>(c.radius < 0 ? -c.radius : c.radius);
    EXPECT_EQ(calls[0].numbers[0], cx - R);
    EXPECT_EQ(calls[0].numbers[2], cx + R);
    EXPECT_EQ(calls[1].numbers[0], static_cast<long long>(W(187).x) - R);
    if (c.highlight >= 0) {
      EXPECT_EQ(calls[2].numbers[0], cx - c.highlight);
      EXPECT_EQ(calls[3].numbers[2], static_cast<long long>(W(187).x) + c.highlight);
    }
  }
}

TEST_F(FaceStepsTest, FaceLinesByFlag) {
  // Flags that draw nothing, then one element at a time.
  const std::initializer_list<std::pair<int, int>> quiet = {
      {3, 0},  {6, 0},  {7, 0},  {4, 0},  {5, 0},  {2, 0},  {24, 0}, {25, 0}, {26, 0}, {27, 9},
      {28, 0}, {39, 0}, {40, 0}, {45, 9}, {41, 0}, {51, 0}, {50, 0}, {61, 0}, {62, 0}};
  // Shows that the quiet set is silent, so whatever a case below draws is due to its one flag.
  // Flags 27 and 45 are quieted with 9 because their value 0 draws a line.
  EXPECT_EQ(Trace([&](FaceRenderer& f) { f.StrokeFaceLines(FaceWith(quiet)); }), "");
  struct Case {
    int flag;
    int value;
    // The curves in the order the step must draw them; whole traces are compared, so swapping two
    // curves fails the case.
    Steps expected;
  } cases[] = {
      {3, 3,
       [](FaceRenderer& f) {
         // Around the eyes a right-hand point is its left-hand partner plus 178, listed the other
         // way round: 5 to 0 on the left becomes 178 to 183 on the right.
         f.StrokeCurve(0, {5, 4, 3, 2, 1, 0});
         f.StrokeCurve(0, {178, 179, 180, 181, 182, 183});
       }},
      {6, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {19, 18});
         f.StrokeCurve(0, {196, 197});
       }},
      {7, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {21, 20});
         f.StrokeCurve(0, {198, 199});
         f.StrokeCurve(0, {23, 22});
         f.StrokeCurve(0, {200, 201});
       }},
      {4, 2,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {13, 12, 11});
         f.StrokeCurve(0, {189, 190, 191});
       }},
      {4, 3,
       [](FaceRenderer& f) {
         // Value 3 takes the three points one step further along than value 2: 12, 11, 10 instead
         // of 13, 12, 11, with the right side shifted to match.
         f.StrokeCurve(0, {12, 11, 10});
         f.StrokeCurve(0, {188, 189, 190});
       }},
      {5, 2,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {17, 16, 15});
         f.StrokeCurve(0, {193, 194, 195});
       }},
      {5, 3,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {16, 15, 14});
         f.StrokeCurve(0, {192, 193, 194});
       }},
      {2, 1,
       [](FaceRenderer& f) {
         // These short strokes tie the lids together at the corners: upper lid point 4 to lower
         // lid point 8, and 1 to 6, then the same on the right.
         f.StrokeCurve(1, {4, 8});
         f.StrokeCurve(1, {182, 186});
         f.StrokeCurve(1, {1, 6});
         f.StrokeCurve(1, {179, 184});
       }},
      {24, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {46, 47, 48});
       }},
      {24, 2,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {46, 47, 48});
         f.StrokeCurve(1, {213, 214, 215});
       }},
      {26, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {52, 53, 54});
         f.StrokeCurve(1, {219, 220, 221});
       }},
      {27, 0,
       [](FaceRenderer& f) {
         // Value 0 strokes the two sides as separate curves, while value 1 below runs a single
         // curve from 55 to 222 through 57.
         f.StrokeCurve(0, {53, 55, 56});
         f.StrokeCurve(0, {223, 222, 220});
       }},
      {27, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {55, 56, 57, 223, 222});
       }},
      {28, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {49, 58, 216});
       }},
      {40, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {74, 73, 72, 71, 70});
       }},
      {45, 0,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {79, 78, 77, 76, 75});
       }},
      {45, 2,
       [](FaceRenderer& f) {
         // Value 2 keeps the middle of the mouth line, 78 to 76, and leaves out the ends 79 and 75
         // that value 0 includes.
         f.StrokeCurve(0, {78, 77, 76});
       }},
      {41, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {82, 81, 80});
       }},
      {51, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {91, 92, 224});
       }},
      {50, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(0, {93, 94, 95, 230, 229});
       }},
      {61, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {114, 115, 116});
         f.StrokeCurve(1, {117, 118, 119});
       }},
      {62, 1,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {120, 121});
         f.StrokeCurve(1, {231, 232});
         // Value 1 joins the two side strokes with a curve from 121 to 232 through 122; value 3
         // leaves this join out.
         f.StrokeCurve(0, {121, 122, 232});
       }},
      {62, 3,
       [](FaceRenderer& f) {
         f.StrokeCurve(1, {120, 121});
         f.StrokeCurve(1, {231, 232});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "f" << c.flag << " = " << c.value);
    FaceFeatures face = FaceWith(quiet);
    face.flags[c.flag] = c.value;
    const std::string actual = Trace([&](FaceRenderer& f) { f.StrokeFaceLines(face); });
    // Without this check a case would pass if both the step and its expected curves drew nothing.
    EXPECT_NE(actual, "");
    EXPECT_EQ(actual, Trace(c.expected));
  }
}

TEST_F(FaceStepsTest, NoseLineOfFlag24OneIsOnTheLeftOnly) {
  for (int f24 : {1, 2}) {
    // Flags not listed keep the values of the face file. The counts below hold only while those
    // flags add no segment on the right when f24 is 1, and equal numbers on both sides when it is
    // 2.
    const FaceFeatures face =
        FaceWith({{3, 0}, {4, 0}, {5, 0}, {24, f24}, {25, 0}, {27, 9}, {39, 0}, {40, 0}, {45, 9}});
    const auto calls = ParseTrace(Trace([&](FaceRenderer& f) { f.StrokeFaceLines(face); }));
    ASSERT_FALSE(calls.empty());
    int left = 0;
    int right = 0;
    // A segment's first number is the x of its start, and 150 is the middle of the 300 wide
    // picture. The conditional picks which counter is incremented.
    for (const TraceCall& c : calls) (c.numbers[0] < 150 ? left : right)++;
    EXPECT_GT(left, 0);
    // With f24 = 2 the right side must have as many segments as the left, as its curve is the
    // mirror image.
    EXPECT_EQ(right, f24 == 2 ? left : 0) << "f24 = " << f24;
  }
}

TEST_F(FaceStepsTest, Flag50TwoDrawsTheLineTwiceTheFirstRaised) {
  const FaceFeatures one = FaceWith({{50, 1}});
  const FaceFeatures two = FaceWith({{50, 2}});
  const auto single = ParseTrace(Trace([&](FaceRenderer& f) { f.StrokeFaceLines(one); }));
  const auto doubled = ParseTrace(Trace([&](FaceRenderer& f) { f.StrokeFaceLines(two); }));
  ASSERT_GT(doubled.size(), single.size());
  // The two faces differ by one extra copy of the line, so the difference in calls is the number
  // of segments in one copy.
  const std::size_t lineCalls = doubled.size() - single.size();
  // Find the raised copy: the same segments with every y less by W(96).x = 4.
  const long long raise = static_cast<long long>(W(96).x);
  // The x of point 96 is a distance. It must not be zero, or the raised copy would equal the line
  // in place and the search below could not find where it starts.
  ASSERT_EQ(raise, 4);
  // Both traces agree up to the line, and the raised copy is drawn first, so the first differing
  // call is its start. If start is 10 and the line has 20 segments, calls 10 to 29 are compared
  // with 30 to 49.
  std::size_t start = 0;
  while (start < single.size() && single[start].numbers == doubled[start].numbers) ++start;
  for (std::size_t i = 0; i < lineCalls; ++i) {
    const auto& raised = doubled[start + i].numbers;
    const auto& inPlace = doubled[start + lineCalls + i].numbers;
    EXPECT_EQ(raised[0], inPlace[0]);
    // Indexes 1 and 3 are the y values of a segment's two ends. Since y grows downward, raising
    // the line subtracts from them.
    EXPECT_EQ(raised[1], inPlace[1] - raise);
    EXPECT_EQ(raised[3], inPlace[3] - raise);
  }
}

TEST_F(FaceStepsTest, OpenMouthSpansTheMiddleOrTheWholeMouthLine) {
  for (int f44 : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "f44 = " << f44);
    Individual record = prepared_.record;
    // The flags are set on the record before PrepareFace, so the points and the face handed to the
    // steps both come from an open mouth.
    record.face.flags[41] = 1;
    record.face.flags[44] = f44;
    PreparedFace p = PrepareFace(record, 300);
    const auto calls =
        ParseTrace(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillMouthOpening(p.face); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pen, "1:FFFFFF");
    EXPECT_EQ(calls[0].brush, "FFFFFF");
    // The limits start far outside the picture, so the first vertex replaces both of them.
    long long lo = 1 << 30, hi = -(1 << 30);
    for (long long i = 0; i < calls[0].numbers[0]; ++i) {
      lo = std::min(lo, calls[0].numbers[1 + 2 * i]);
      hi = std::max(hi, calls[0].numbers[1 + 2 * i]);
    }
    // With f44 = 0 the opening reaches from point 78 to 76, the middle of the mouth line; with 1
    // it reaches from 79 to 75, the whole line.
    EXPECT_EQ(lo, static_cast<long long>(p.renderer.W(f44 == 0 ? 78 : 79).x));
    EXPECT_EQ(hi, static_cast<long long>(p.renderer.W(f44 == 0 ? 76 : 75).x));
    // The lower lip then has the inner edge as its top.
    const auto lip =
        ParseTrace(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillLowerLip(p.face); }));
    // Only the number of shapes and the fill colour are checked here. The outline through 80, 81
    // and 82 is compared in LipOutlinesByMouthFlags.
    ASSERT_EQ(lip.size(), 1u);
    EXPECT_EQ(lip[0].brush, "6464FF");
  }
  // A closed mouth has no opening.
  const FaceFeatures closed = FaceWith({{41, 0}});
  EXPECT_EQ(Trace([&](FaceRenderer& f) { f.FillMouthOpening(closed); }), "");
}

TEST_F(FaceStepsTest, LipOutlinesByMouthFlags) {
  struct Case {
    int f42, f45, f41;
    // Builds the outline only; the loop below selects the pen and fills it.
    Steps upper;
    Steps lower;
  } cases[] = {
      {0, 0, 0,
       [](FaceRenderer& f) {
         f.AppendCurve(0, {68, 67, 66, 65});
         f.AppendCurve(0, {65, 64, 63, 62});
         f.AppendCurve(0, {75, 76, 77, 78, 79});
       },
       [](FaceRenderer& f) {
         f.AppendCurve(1, {79, 74});
         f.AppendCurve(0, {74, 73, 72, 71, 70});
         f.AppendCurve(1, {70, 75});
         f.AppendCurve(0, {75, 76, 77, 78, 79});
       }},
      {1, 0, 1,
       [](FaceRenderer& f) {
         f.AppendCurve(0, {69, 68, 67, 66, 65});
         f.AppendCurve(0, {65, 64, 63, 62, 61});
         // The curves are laid from 69 to 61 but only the part between 68 and 62 is wanted. The
         // trim comes before the mouth line is appended, while the outline holds nothing but the
         // upper edge.
         f.TrimOutline(f.W(68).x, f.W(62).x);
         f.AppendCurve(0, {75, 76, 77, 78, 79});
       },
       [](FaceRenderer& f) {
         f.AppendCurve(0, {74, 73, 72, 71, 70});
         f.AppendCurve(1, {70, 75});
         f.AppendCurve(0, {75, 76});
         // With the mouth open, the top of the lower lip dips through 80, 81 and 82 between the
         // end pieces 75 to 76 and 78 to 79, rather than following the mouth line.
         f.AppendCurve(0, {80, 81, 82});
         f.AppendCurve(0, {78, 79});
       }},
      {2, 0, 0,
       [](FaceRenderer& f) {
         f.AppendCurve(0, {79, 78, 77, 76, 75});
         f.TrimOutline(f.W(78).x, f.W(76).x);
         f.AppendCurve(0, {63, 64, 65});
         f.AppendCurve(0, {65, 66, 67});
       },
       [](FaceRenderer& f) {
         f.AppendCurve(1, {79, 74});
         f.AppendCurve(0, {74, 73, 72, 71, 70});
         f.AppendCurve(1, {70, 75});
         f.AppendCurve(0, {75, 76, 77, 78, 79});
       }},
      {1, 2, 0,
       [](FaceRenderer& f) {
         f.AppendCurve(0, {69, 68, 67, 66, 65});
         f.AppendCurve(0, {65, 64, 63, 62, 61});
         f.TrimOutline(f.W(68).x, f.W(62).x);
         f.AppendCurve(0, {62, 76});
         f.AppendCurve(0, {76, 77, 78});
       },
       [](FaceRenderer& f) {
         f.AppendCurve(1, {79, 74});
         f.AppendCurve(0, {74, 73, 72, 71, 70});
         f.AppendCurve(1, {70, 75});
         f.AppendCurve(0, {75, 76});
         // With f45 = 2 the mouth line is split at 76 and 78 into three curves, where f45 = 0 uses
         // one curve through all five points.
         f.AppendCurve(0, {76, 77, 78});
         f.AppendCurve(0, {78, 79});
       }},
      {3, 0, 5, [](FaceRenderer&) {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "f42 " << c.f42 << " f45 " << c.f45 << " f41 " << c.f41);
    const FaceFeatures face = FaceWith({{42, c.f42}, {45, c.f45}, {41, c.f41}, {44, 0}});
    const std::string lips = Trace([&](FaceRenderer& f) {
      f.FillUpperLip(face);
      f.FillLowerLip(face);
    });
    const std::string expected = Trace([&](FaceRenderer& f) {
      // The trace records the pen with each polygon, so the lip-coloured pen has to be selected
      // before the fills for the texts to match.
      GdiHandle pen = f.surface->CreatePen(1, 0x6464FF);
      f.surface->SelectObject(pen);
      c.upper(f);
      // This runs even if the upper steps append nothing, as with f42 = 3, where the step is
      // expected to fill an empty outline.
      f.FillOutline(0x6464FF);
      // A null lower entry, used with f41 = 5, means that no fill at all is expected for the lower
      // lip, not even an empty one.
      if (c.lower) {
        c.lower(f);
        f.FillOutline(0x6464FF);
      }
    });
    EXPECT_EQ(lips, expected);
  }
}

TEST_F(FaceStepsTest, Brows) {
  for (int f17 : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "f17 = " << f17);
    // Flag 18 is set to 0 because its side strokes are lines too and would upset the check that
    // f17 values 0 and 3 draw none.
    const FaceFeatures face = FaceWith({{17, f17}, {18, 0}});
    const std::string text = Trace([&](FaceRenderer& f) { f.DrawBrows(face); });
    EXPECT_EQ(CountPrefix(text, "polygon pen=1:324646 brush=324646"), f17 == 1 ? 2 : 0);
    const std::string upperEdges = Trace([](FaceRenderer& f) {
      f.StrokeCurve(0, {31, 30, 29, 28});
      f.StrokeCurve(0, {202, 203, 204, 205});
    });
    EXPECT_EQ(text.find("line") == std::string::npos, f17 == 0 || f17 == 3);
    // Values 1 and 2 both stroke the upper edges, but only 1 fills the brows as well.
    EXPECT_EQ(Contains(text, upperEdges), f17 == 1 || f17 == 2);
  }
  // With f17 at 0 the brow itself is silent, so the side strokes can be compared as a complete
  // trace.
  const std::string side = Trace([&](FaceRenderer& f) {
    f.DrawBrows(FaceWith({{17, 0}, {18, 2}}));
  });
  EXPECT_EQ(side, Trace([](FaceRenderer& f) {
              f.StrokeCurve(1, {36, 37, 38});
              f.StrokeCurve(1, {226, 227, 228});
            }));
}

TEST_F(FaceStepsTest, HeadAndNeckFillWithSkin) {
  const std::string neck = Trace([&](FaceRenderer& f) { f.FillNeck(prepared_.face); });
  const auto neckCalls = ParseTrace(neck);
  ASSERT_EQ(neckCalls.size(), 1u);
  EXPECT_EQ(neckCalls[0].pen, "stock");  // edged with whatever pen is selected: the line pen
  EXPECT_EQ(neckCalls[0].brush, "96C8FF");
  // The polygon starts at 158 and ends at its mirror.
  EXPECT_EQ(neckCalls[0].numbers[1], static_cast<long long>(W(158).x));
  // The last vertex has its x at 2n - 1, after the count and n - 1 earlier pairs.
  const long long n = neckCalls[0].numbers[0];
  EXPECT_EQ(neckCalls[0].numbers[2 * n - 1], static_cast<long long>(W(238).x));

  const auto head = ParseTrace(Trace([&](FaceRenderer& f) { f.DrawHeadOutline(prepared_.face); }));
  ASSERT_GE(head.size(), 3u);
  EXPECT_EQ(head[0].kind, "polygon");
  // The fill is edged in its own colour, so the polygon shows no border; the visible contour comes
  // from the line calls that follow, drawn with the stock pen.
  EXPECT_EQ(head[0].pen, "1:96C8FF");
  EXPECT_EQ(head[1].kind, "polygon");
  EXPECT_EQ(head[2].kind, "line");
  EXPECT_EQ(head[2].pen, "stock");
}

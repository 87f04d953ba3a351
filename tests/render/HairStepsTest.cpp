// The hair steps on traces: enable flags, layers, discs, strands and the crown block.
#include <gtest/gtest.h>

#include <string>

#include "RenderTestSupport.h"
#include "TraceSurface.h"

namespace {

// Checks the hair drawing steps through their traces, from enable flags and layer order down to
// the vertices of single strands. The flag and layer tests load a face record, change its hair
// flags, and trace either the whole picture, to see what lies in front of what, or one step on a
// prepared face. The strand tests pass in plain points instead, so the offsets can be worked out
// by hand. Tests that also check drawing objects or a leftover outline set a TraceSurface on the
// renderer themselves.
constexpr const char* kHairPolygon = "polygon pen=1:001E1E brush=001E1E";

// Clears both sets of hair flags but keeps the points, so a test can switch on a single element
// and know that other hair flags add nothing.
Individual HairlessFace() {
  Individual r = LoadFaceFixture("test_face.txt");
  for (int& f : r.hair.haegiwa.flags) f = 0;
  for (int& f : r.hair.kamiyouso.flags) f = 0;
  return r;
}

// Index of the first trace line that starts with the prefix, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a starts-with test.
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}
// Compares whole lines because hair shapes share the same pen and brush; only the coordinates tell
// a side lock from the hair mass.
int IndexOfLine(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

// A renderer with working points 0..3 as given, drawing a strand through them.
std::vector<TraceCall> StrandTrace(std::initializer_list<Point> controls, int axis, int mode,
                                   double width, double taper) {
  FaceRenderer r;
  // Room for four control points, so callers must not pass more than that.
  Point points[4];
  int n = 0;
  for (const Point& p : controls) points[n++] = p;
  return ParseTrace(
      TraceSteps(r, [&](FaceRenderer& f) { f.DrawStrand(axis, mode, points, n, width, taper); }));
}

}  // namespace

TEST(HairSteps, NoEnableFlagNoHair) {
  Individual r = HairlessFace();
  const std::string text = TraceOf(r, 300, 2);
  int hairLines = 0;
  for (const std::string& line : Lines(text)) {
    // Lines without the hair colour belong to the face and are skipped.
    if (line.find("001E1E") == std::string::npos) continue;
    ++hairLines;
    // Only the steps that fill whatever the flags: an empty outline.
    EXPECT_EQ(line, std::string(kHairPolygon) + " 0");
  }
  EXPECT_EQ(hairLines, 2);
}

TEST(HairSteps, LayersFollowHaegiwaFlags4And14) {
  for (int h4 : {0, 1}) {
    for (int h14 : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "h4 " << h4 << " h14 " << h14);
      Individual r = LoadFaceFixture("test_face.txt");
      r.hair.haegiwa.flags[4] = h4;
      r.hair.haegiwa.flags[14] = h14;
      // Taken before TraceOf receives r, so the single steps below are prepared from the same
      // record as the whole picture.
      Individual copy = r;
      const auto lines = Lines(TraceOf(r, 300, 2));
      PreparedFace p = PrepareFace(copy, 300);
      const auto lock =
          Lines(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillSideLocks(p.hair); }));
      const auto mass =
          Lines(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillHairMass(p.hair); }));
      // The first line of each step serves as its marker in the full trace, so both steps must
      // have drawn something.
      ASSERT_FALSE(lock.empty());
      ASSERT_FALSE(mass.empty());
      // The neck does not match this prefix because it is edged with the stock pen, so it cannot
      // be mistaken for the head.
      const int head = IndexOf(lines, "polygon pen=1:96C8FF");
      const int brows = IndexOf(lines, "polygon pen=1:324646");
      const int lockAt = IndexOfLine(lines, lock[0]);
      const int massAt = IndexOfLine(lines, mass[0]);
      ASSERT_GE(head, 0);
      ASSERT_GE(lockAt, 0);
      ASSERT_GE(massAt, 0);
      // Earlier in the trace means further back. With h14 = 1 the locks come before the head;
      // otherwise they come after the brows, not merely after the head.
      EXPECT_EQ(lockAt < head, h14 == 1);
      EXPECT_EQ(lockAt > brows, h14 != 1);
      EXPECT_EQ(massAt < head, h4 == 1);
      // The crown block needs the mass and the locks in front.
      const int crownPolygons = h4 == 0 && h14 == 0 ? 1 : 0;
      const auto crown =
          Lines(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillCrownBlock(p.hair); }));
      // Only h4 = 0 together with h14 = 0 gives one polygon; the other three combinations must
      // leave the step's trace empty.
      EXPECT_EQ(static_cast<int>(crown.size()), crownPolygons);
    }
  }
}

TEST(HairSteps, BackSlotsDrawStrandsOrDiscs) {
  // For an enabled slot, shape 1 gives a disc, 0 a strand and 2 nothing; a disabled slot draws
  // nothing even with shape 1.
  struct Case {
    int enable, shape;
    int ellipses, polygons;
  } cases[] = {{1, 1, 1, 0}, {1, 0, 0, 1}, {1, 2, 0, 0}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enable " << c.enable << " shape " << c.shape);
    Individual r = HairlessFace();
    r.hair.kamiyouso.flags[12] = c.enable;
    r.hair.kamiyouso.flags[13] = c.shape;
    // A strand from k51 down along y.
    r.hair.kamiyouso.absolute[51] = Point{-90, -20};
    r.hair.kamiyouso.absolute[52] = Point{-92, 0};
    r.hair.kamiyouso.absolute[53] = Point{-94, 20};
    r.hair.kamiyouso.absolute[54] = Point{-95, 40};
    // The x of this point is a width, which the disc uses as its radius.
    r.hair.kamiyouso.absolute[55] = Point{18, 0};
    r.hair.kamiyouso.absolute[56] = Point{1, 0};
    // Called after the absolute points are set and before PrepareFace. The exact disc position
    // below shows that the edited points reach the drawing.
    MakeRelativeForTest(r);
    PreparedFace p = PrepareFace(r, 300);
    const std::string text =
        TraceSteps(p.renderer, [&](FaceRenderer& f) { f.DrawHairElementsBack(p.hair); });
    EXPECT_EQ(CountPrefix(text, "ellipse pen=stock brush=001E1E"), c.ellipses);
    EXPECT_EQ(CountPrefix(text, kHairPolygon), c.polygons);
    if (c.ellipses == 1) {
      // Centred on k51, radius the scaled width.
      EXPECT_EQ(text, "ellipse pen=stock brush=001E1E 42 112 78 148\n");
    }
  }
}

TEST(Strand, TaperZeroIsWidestAtTheFirstPoint) {
  const auto calls = StrandTrace({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 0, 0, 6, 0);
  ASSERT_EQ(calls.size(), 61u);  // the fill, then 30 + 30 edge segments
  const auto& p = calls[0].numbers;
  // Whole x values from 0 to 30 give 31 vertices on each edge, 62 in all. Vertex i has its x at 2i
  // + 1 and its y at 2i + 2.
  ASSERT_EQ(p[0], 62);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 6);
  // A third of the way along, two thirds of the width remain: 6 * (1 - 10/30) = 4.
  EXPECT_EQ(p[2 * 10 + 2], 4);  // x = 10
  EXPECT_EQ(p[2 * 30 + 1], 30);
  EXPECT_EQ(p[2 * 30 + 2], 0);
  EXPECT_EQ(p[2 * 61 + 1], 0);  // back along the other edge
  EXPECT_EQ(p[2 * 61 + 2], -6);
  EXPECT_EQ(calls[0].pen, "1:001E1E");
  EXPECT_EQ(calls[1].kind, "line");
  EXPECT_EQ(calls[1].pen, "stock");
  // At x = 1 the offset is 6 * 29/30 = 5.8, which is cut to 5, not rounded to 6.
  EXPECT_EQ(calls[1].numbers, (std::vector<long long>{0, 6, 1, 5}));
}

// Covers which taper values count. Mode 1 with taper 0.6 starts at 0 and widens up to the taper
// point, while mode 0 with 0.6 gives the same 6, 4, 2 as taper 0. A taper of -0.1, or of 1 in mode
// 1, gives that result too, and mode 7 behaves like mode 0.
TEST(Strand, TaperAndMode) {
  struct Case {
    int mode;
    double taper;
    // With mode 1 and taper 0.6, x = 10 gives 6 * (1/3) / 0.6 = 3.33, cut to 3, and x = 20 is past
    // the taper point and gives 6 * (1/3) / 0.4 = 5.
    long long y0, y10, y20;  // offsets of the first edge at x = 0, 10, 20
  } cases[] = {
      // 6 * (1/3 + 1 - 2 * 0.5) / 0.5 evaluates just below 4.
      {0, 0.0, 6, 4, 2},  {0, 0.5, 0, 3, 4}, {0, 0.6, 6, 4, 2}, {1, 0.6, 0, 3, 5},
      {0, -0.1, 6, 4, 2}, {1, 1.0, 6, 4, 2}, {7, 0.4, 1, 5, 3}, {1, 0.0, 6, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " taper " << c.taper);
    const auto calls = StrandTrace({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 0, c.mode, 6, c.taper);
    ASSERT_FALSE(calls.empty());
    const auto& p = calls[0].numbers;
    EXPECT_EQ(p[2], c.y0);
    EXPECT_EQ(p[2 * 10 + 2], c.y10);
    EXPECT_EQ(p[2 * 20 + 2], c.y20);
    // Whatever the mode and taper, the strand closes to a point at its last control point.
    EXPECT_EQ(p[2 * 30 + 2], 0);
  }
}

TEST(Strand, OffsetsAreWidthTimesNumeratorThenOverDenominator) {
  // Each offset is W * (...) / (...) evaluated left to right. In these cases the offset of the
  // middle point lands just below a whole number, where W * ((...) / (...)) and (W / ...) * (...)
  // give the whole number itself.
  struct Case {
    int mode;
    double width, taper;
    int middleX, lastX;
    // The exact results would be 6, 3 and 2, but the floating point values fall just short and are
    // cut to 5, 2 and 1. Regrouping the formula would change these numbers.
    long long middleY;
  } cases[] = {
      {0, 7, 0.45, 13, 35, 5},  // t < A, mode 0: 7 * (13/35 + 1 - 0.9) / 0.55
      {1, 5, 0.2, 3, 25, 2},    // t < A, mode 1: 5 * (3/25) / 0.2
      {0, 3, 0.1, 2, 5, 1},     // t >= A: 3 * (2/5 - 1) / (0.1 - 1)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " taper " << c.taper);
    const auto calls = StrandTrace(
        {{0, 0}, {static_cast<double>(c.middleX), 0}, {static_cast<double>(c.lastX), 0}}, 0, c.mode,
        c.width, c.taper);
    ASSERT_FALSE(calls.empty());
    const auto& p = calls[0].numbers;
    // Strands start at x = 0 with one vertex per whole x, so middleX is also the vertex number.
    // This confirms it before the y is read.
    ASSERT_EQ(p[2 * c.middleX + 1], c.middleX);
    EXPECT_EQ(p[2 * c.middleX + 2], c.middleY);
  }
}

TEST(Strand, ReversedAlongTheAxisStillTapersToItsLastPoint) {
  const auto calls = StrandTrace({{0, 30}, {1, 20}, {2, 10}, {3, 0}}, 1, 0, 6, 0);
  ASSERT_FALSE(calls.empty());
  const auto& p = calls[0].numbers;
  // Mirrored in y: the first edge runs from the first point (y = 30, full width) to y = 0.
  EXPECT_EQ(p[1], 6);
  // The axis is y here, so the offset is added to x: the first vertex is (0 + 6, 30), and the last
  // one, on the other edge, is (0 - 6, 30).
  EXPECT_EQ(p[2], 30);
  EXPECT_EQ(p[2 * 30 + 1], 3);
  EXPECT_EQ(p[2 * 30 + 2], 0);
  EXPECT_EQ(p[2 * 61 + 1], -6);
  EXPECT_EQ(p[2 * 61 + 2], 30);
}

TEST(Strand, NoDirectionAlongTheAxisDrawsNothing) {
  FaceRenderer r;
  // First and last point share x = 5, so there is no direction along x although the middle point
  // reaches 9. Along y the points run from 0 to 20.
  const Point points[3] = {{5, 0}, {9, 10}, {5, 20}};
  std::string text;
  TraceSurface surface(&text);
  r.surface = &surface;
  r.DrawStrand(0, 0, points, 3, 6, 0);
  EXPECT_EQ(text, "");
  // The strand must be given up before a pen or brush is created, not just before drawing.
  EXPECT_EQ(surface.CreatedObjectCount(), 0);
  // An axis other than 0 and 1 is taken as 0.
  r.DrawStrand(5, 0, points, 3, 6, 0);
  EXPECT_EQ(text, "");
  r.DrawStrand(1, 0, points, 3, 6, 0);
  // The text was still empty before this call, so anything in it comes from the strand along y.
  EXPECT_NE(text, "");
}

TEST(CrownBlock, CutSideTopMirroredSideAndLowerEdge) {
  PreparedFace p = PrepareFace("test_face.txt", 300);
  const auto calls =
      ParseTrace(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillCrownBlock(p.hair); }));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].pen, "1:001E1E");
  const auto& q = calls[0].numbers;
  const long long n = q[0];
  const double cutY = p.renderer.W(FaceRenderer::K(0)).y;
  const double mirrorX = p.renderer.W(FaceRenderer::H(2)).x;
  // Starts on the lock's outer edge at the cut, and the lower edge ends back there.
  EXPECT_GE(q[2], cutY);
  EXPECT_LT(q[4], cutY);
  // The last vertex repeats the first, so the outline is closed explicitly.
  EXPECT_EQ(q[2 * n - 1], q[1]);
  EXPECT_EQ(q[2 * n], q[2]);
  // The lower edge passes through k1.
  bool throughK1 = false;
  // The place of k1 in the outline depends on how many vertices the curves produce, so all
  // vertices are searched for it.
  for (long long i = 0; i < n; ++i) {
    throughK1 |= q[1 + 2 * i] == p.renderer.W(FaceRenderer::K(1)).x &&
                 q[2 + 2 * i] == p.renderer.W(FaceRenderer::K(1)).y;
  }
  EXPECT_TRUE(throughK1);
  // The mirrored side ends at the mirror of the start.
  bool mirroredStart = false;
  for (long long i = 0; i < n; ++i) {
    // Mirroring about the line x = mirrorX turns x into 2 * mirrorX - x; with the line at 150, x =
    // 60 becomes 240. The y stays the same.
    mirroredStart |= q[1 + 2 * i] == 2 * mirrorX - q[1] && q[2 + 2 * i] == q[2];
  }
  EXPECT_TRUE(mirroredStart);
}

TEST(CrownBlock, ContourThatNeverRisesAboveTheCutIsKeptWhole) {
  PreparedFace p = PrepareFace("test_face.txt", 300);
  // Puts the cut far above the contour, so no vertex rises past it and the outline must begin at
  // the contour's own first point, h11.
  p.renderer.points[FaceRenderer::K(0)].y = -1e6;
  const auto calls =
      ParseTrace(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillCrownBlock(p.hair); }));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].numbers[1], p.renderer.W(FaceRenderer::H(11)).x);
  EXPECT_EQ(calls[0].numbers[2], p.renderer.W(FaceRenderer::H(11)).y);
}

TEST(CrownBlock, SideStyleWithoutAContourDrawsNoBlock) {
  PreparedFace p = PrepareFace("test_face.txt", 300);
  p.hair.haegiwa.flags[12] = 3;
  std::string text;
  // The surface is set up by hand because the object count and the renderer's outline are examined
  // after the call.
  TraceSurface surface(&text);
  p.renderer.surface = &surface;
  p.renderer.FillCrownBlock(p.hair);
  EXPECT_EQ(text, "");
  EXPECT_EQ(surface.LiveObjectCount(), 0);
  // Vertices left behind would become part of the next outline that is filled.
  EXPECT_EQ(p.renderer.outlineCount, 0);
}

TEST(HairSteps, SidePatchesAndTheirOpenEdges) {
  PreparedFace p = PrepareFace("test_face.txt", 300);
  p.hair.haegiwa.flags[25] = 1;
  const std::string text =
      TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillSidePatches(p.hair); });
  const std::string expected = TraceSteps(p.renderer, [](FaceRenderer& f) {
    auto h = FaceRenderer::H;
    const GdiHandle pen = f.surface->CreatePen(1, 0x001E1E);
    const GdiHandle old = f.surface->SelectObject(pen);
    // The outline goes out along h24, h25, h26, across to h29 and back to h27; the polygon closes
    // itself from h27 to h24.
    f.AppendCurve(1, {h(24), h(25), h(26)});
    f.AppendCurve(0, {h(26), h(29)});
    f.AppendCurve(1, {h(29), h(28), h(27)});
    f.FillOutline(0x001E1E);
    f.AppendCurve(1, {h(30), h(31), h(32)});
    f.AppendCurve(0, {h(32), h(35)});
    f.AppendCurve(1, {h(35), h(34), h(33)});
    f.FillOutline(0x001E1E);
    // The fill pen must be put away before the strokes, since the edges are expected with the pen
    // that was selected earlier.
    f.surface->SelectObject(old);
    // Three sides are stroked, but not the one between h27 and h24, which is the open edge.
    f.StrokeCurve(1, {h(27), h(28), h(29)});
    f.StrokeCurve(0, {h(29), h(26)});
    f.StrokeCurve(1, {h(24), h(25), h(26)});
    f.StrokeCurve(1, {h(30), h(31), h(32)});
    f.StrokeCurve(0, {h(32), h(35)});
    f.StrokeCurve(1, {h(33), h(34), h(35)});
  });
  EXPECT_EQ(text, expected);
  EXPECT_EQ(CountPrefix(text, kHairPolygon), 2);
}

TEST(HairSteps, SideLockStylesAndTopPatch) {
  PreparedFace p = PrepareFace("test_face.txt", 300);
  auto h = FaceRenderer::H;
  p.hair.haegiwa.flags[11] = 1;
  p.hair.haegiwa.flags[12] = 2;  // no outer contour: the fill keeps the rest
  const std::string locks =
      TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillSideLocks(p.hair); });
  const std::string expected = TraceSteps(p.renderer, [&](FaceRenderer& f) {
    const GdiHandle pen = f.surface->CreatePen(1, 0x001E1E);
    const GdiHandle old = f.surface->SelectObject(pen);
    // Without the outer contour the outline is h5, h12, h13, h11, closed straight back to h5. The
    // other side uses the same points plus 4: h9, h16, h17, h15.
    f.AppendCurve(1, {h(5), h(12)});
    f.AppendCurve(1, {h(12), h(13)});
    f.AppendCurve(0, {h(13), h(11)});
    f.FillOutline(0x001E1E);
    f.AppendCurve(1, {h(9), h(16)});
    f.AppendCurve(1, {h(16), h(17)});
    f.AppendCurve(0, {h(17), h(15)});
    f.FillOutline(0x001E1E);
    f.surface->SelectObject(old);
    // The strokes leave out the curve from h13 to h11, which only bounds the fill.
    f.StrokeCurve(1, {h(5), h(12)});
    f.StrokeCurve(1, {h(12), h(13)});
    f.StrokeCurve(1, {h(9), h(16)});
    f.StrokeCurve(1, {h(16), h(17)});
  });
  EXPECT_EQ(locks, expected);

  // The top patch is edged with the pen already selected.
  p.hair.haegiwa.flags[30] = 1;
  const auto top =
      ParseTrace(TraceSteps(p.renderer, [&](FaceRenderer& f) { f.FillTopPatch(p.hair); }));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].pen, "stock");
  EXPECT_EQ(top[0].brush, "001E1E");
}

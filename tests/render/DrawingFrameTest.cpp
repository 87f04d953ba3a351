// Face completion, hair fitting, the drawing scale and the working point layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AnchorGroups.h"
#include "DrawingFrame.h"
#include "RenderTestSupport.h"

namespace {

// Compares exactly, without tolerance; the label names the point in a failure message.
void ExpectPoint(const Point& p, double x, double y, const char* what) {
  EXPECT_EQ(p.x, x) << what;
  EXPECT_EQ(p.y, y) << what;
}

}  // namespace

TEST(CompleteFace, PutsMidlinePointsOnTheMidlineAndFixesFlags) {
  Individual r = LoadFaceFixture("test_face.txt");
  ResolveAnchors(r);
  // The points are moved off the midline after ResolveAnchors, so that CompleteFace is what has to
  // bring x back to 0.
  r.face.absolute[167].x = 3;
  r.face.absolute[122].x = -2;
  // Flags 8 and 90 must return to 0 from any set value, while 16 and 92 are raised from 0 to 1 and
  // 3.
  r.face.flags[8] = 5;
  r.face.flags[90] = 1;
  r.face.flags[16] = 0;
  r.face.flags[92] = 0;
  CompleteFace(r.face);
  EXPECT_EQ(r.face.absolute[167].x, 0);
  EXPECT_EQ(r.face.absolute[122].x, 0);
  EXPECT_EQ(r.face.flags[8], 0);
  EXPECT_EQ(r.face.flags[90], 0);
  EXPECT_EQ(r.face.flags[16], 1);
  EXPECT_EQ(r.face.flags[92], 3);
  // Right half of the mouth, the copies within the feature points, the chin end.
  ExpectPoint(r.face.absolute[64], 4, 54, "64 = M(66)");
  ExpectPoint(r.face.absolute[117], 20, 34, "117 = M(114)");
  ExpectPoint(r.face.absolute[173], -30, 97, "173 = 152");
  ExpectPoint(r.face.absolute[52], -9, 31, "52 = 55");
}

// Flag 42 = 0 puts 68 on 79, and 1 puts 79 on 68. Flag 44 = 0 puts 82 on 78, and 1 puts it on the
// mouth corner. Larger values leave the points alone. Flag 45 = 1 or 2 first overrides both: 42
// becomes 0 or 1, and 44 becomes 0.
TEST(CompleteFace, MouthFlagsTieTheLipEnds) {
  struct Case {
    int f42, f44, f45;
    Point p68, p79, p82;
    int f42After, f44After;
  } cases[] = {
      // Resolved: 68 (-20, 59), 78 (-10, 63), 79 (-22, 61), 82 (-9, 66).
      {0, 0, 0, {-22, 61}, {-22, 61}, {-10, 63}, 0, 0},
      {1, 1, 0, {-20, 59}, {-20, 59}, {-20, 59}, 1, 1},
      {2, 7, 0, {-20, 59}, {-22, 61}, {-9, 66}, 2, 7},
      {7, 7, 7, {-20, 59}, {-22, 61}, {-9, 66}, 7, 7},
      {7, 1, 1, {-22, 61}, {-22, 61}, {-10, 63}, 0, 0},
      {7, 1, 2, {-20, 59}, {-20, 59}, {-10, 63}, 1, 0},
  };
  for (const Case& c : cases) {
    Individual r = LoadFaceFixture("test_face.txt");
    r.face.flags[42] = c.f42;
    r.face.flags[44] = c.f44;
    r.face.flags[45] = c.f45;
    ResolveAnchors(r);
    CompleteFace(r.face);
    SCOPED_TRACE(testing::Message() << "f42 " << c.f42 << " f44 " << c.f44 << " f45 " << c.f45);
    ExpectPoint(r.face.absolute[68], c.p68.x, c.p68.y, "68");
    ExpectPoint(r.face.absolute[79], c.p79.x, c.p79.y, "79");
    ExpectPoint(r.face.absolute[82], c.p82.x, c.p82.y, "82");
    // Points 75 and 80 are compared with the final 79 and 82, so the mirroring has to come after
    // the ends are tied.
    ExpectPoint(r.face.absolute[75], -c.p79.x, c.p79.y, "75 mirrors 79");
    ExpectPoint(r.face.absolute[80], -c.p82.x, c.p82.y, "80 mirrors 82");
    EXPECT_EQ(r.face.flags[42], c.f42After);
    EXPECT_EQ(r.face.flags[44], c.f44After);
  }
}

TEST(CompleteFace, MouthLineStyleFixesTheLipStyleBeforeItShapesTheMouth) {
  // Styles 1 and 2 of the mouth line fix flags 42 and 44; the first completion must already
  // use the fixed values, so that it equals every later one.
  struct Case {
    // Flag 45 stands first here, unlike in the test above where it is third.
    int f45, f42, f44, wantF42;
  };
  for (const Case c :
       {Case{1, 1, 1, 0}, Case{1, 2, 0, 0}, Case{2, 0, 1, 1}, Case{2, 2, 0, 1}, Case{0, 2, 1, 2}}) {
    Individual r = LoadFaceFixture("test_face.txt");
    r.face.flags[42] = c.f42;
    r.face.flags[44] = c.f44;
    r.face.flags[45] = c.f45;
    ResolveAnchors(r);
    CompleteFace(r.face);
    // A copy is needed, because the second completion below works on the same record and
    // overwrites its points and flags.
    const FaceFeatures first = r.face;
    EXPECT_EQ(first.flags[42], c.wantF42) << c.f45 << " " << c.f42;
    // The second pass resolves the points afresh but starts with the flags the first one fixed. If
    // the first had shaped the mouth from the old flags, the two results would differ.
    ResolveAnchors(r);
    CompleteFace(r.face);
    for (int k = 0; k < kFacePointCount; ++k) {
      ExpectPoint(r.face.absolute[k], first.absolute[k].x, first.absolute[k].y, "again");
    }
  }
  // With flag 45 = 1 the corner comes from the mouth line, not from the lip top.
  Individual r = LoadFaceFixture("test_face.txt");
  r.face.flags[42] = 1;
  r.face.flags[45] = 1;
  ResolveAnchors(r);
  CompleteFace(r.face);
  // Used as given, flag 42 = 1 would join the points at (-20, 59). Being set to 0 beforehand, it
  // joins them at the resolved 79.
  for (int k : {68, 69, 79}) ExpectPoint(r.face.absolute[k], -22, 61, "first");
}

TEST(FitHairToFace, PutsTheHairlineOnTheFaceContour) {
  Individual r = LoadFaceFixture("test_face.txt");
  // The order matters: the points are resolved, then the face is completed, and only then is the
  // hair fitted, since the hairline takes its positions from the finished face points.
  ResolveAnchors(r);
  CompleteFace(r.face);
  FitHairToFace(r.hair, r.face);
  const Point* H = r.hair.haegiwa.absolute;
  const Point* K = r.hair.kamiyouso.absolute;
  ExpectPoint(H[0], -74, -50, "h0 = F166");
  ExpectPoint(H[11], -76, 12, "h11 = F169");
  ExpectPoint(H[4], 74, -50, "h4 = M(h0)");
  ExpectPoint(H[24], -76, 12, "h24 = F169");
  EXPECT_EQ(H[10].y, -15);  // F168.y
  EXPECT_EQ(H[13].y, 12);
  // Point 13 takes the y of h11 and may not lie further out than 2 inside it: -76 + 2 = -74.
  EXPECT_EQ(H[13].x, -74);  // kept 2 inside h11
  EXPECT_EQ(H[2].x, 0);
  ExpectPoint(K[0], 0, -40, "cut height inside the lock");
  ExpectPoint(K[1], 0, -62, "k1");
  ExpectPoint(K[15], 64, -90, "k15 = M(k11)");
  EXPECT_EQ(r.hair.haegiwa.flags[20], 0);
  EXPECT_EQ(r.hair.haegiwa.flags[25], 0);
}

TEST(FitHairToFace, SideLockFractionsAreProductThenQuotient) {
  // The moves of h10 and h12 are a * n / d taken as (a * n) / d, one n and d for both
  // coordinates of h12, read before h12 moves. These values make a * (n / d) and (a / d) * n
  // differ from it in the last bit.
  Individual r = LoadFaceFixture("test_face.txt");
  ResolveAnchors(r);
  CompleteFace(r.face);
  Point* H = r.hair.haegiwa.absolute;
  const Point* F = r.face.absolute;
  // If h0 were not already on F166, the hair would first be scaled and moved, and the values set
  // below would no longer be the ones the formulas see.
  ASSERT_EQ(H[0].x, F[166].x);  // scale 1, no move: the values below reach step 6 unchanged
  ASSERT_EQ(H[0].y, F[166].y);
  H[10] = Point{0, -23.1};  // x 0: the sum keeps the quotient's last bit
  H[11] = Point{-87.5, -10.9};
  H[12] = Point{0, -21.7};
  H[5] = Point{-80, -50};
  // Everything is read before the call, which overwrites h11. Here a = 11.5, n10 = 26.9 and d10 =
  // 39.1, so h10.x is about 7.91; with n12 = 28.3, h12 lands near (8.32, -5.13).
  const double a = F[169].x - H[11].x;
  const double b = F[169].y - H[11].y;
  const double n10 = H[10].y - F[166].y;
  const double d10 = H[11].y - F[166].y;
  const double n12 = H[12].y - H[5].y;
  const double d12 = H[11].y - H[5].y;  // h13.y takes h11.y first
  const double expected10 = (a * n10) / d10;
  const double expected12x = (a * n12) / d12;
  const double expected12y = -21.7 + (b * n12) / d12;
  // These checks make sure the chosen numbers tell the orders of evaluation apart; with rounder
  // values all forms could agree and the test would pass for any of them.
  ASSERT_NE(expected10, a * (n10 / d10));
  ASSERT_NE(expected10, (a / d10) * n10);
  ASSERT_NE(expected12x, a * (n12 / d12));
  ASSERT_NE(expected12x, (a / d12) * n12);
  ASSERT_NE(expected12y, -21.7 + b * (n12 / d12));
  ASSERT_NE(expected12y, -21.7 + (b / d12) * n12);
  FitHairToFace(r.hair, r.face);
  EXPECT_EQ(H[10].x, expected10);
  EXPECT_EQ(H[10].y, F[168].y);
  EXPECT_EQ(H[12].x, expected12x);
  EXPECT_EQ(H[12].y, expected12y);
}

TEST(FitHairToFace, HairlineLevelWithTheHeadTopCountsAsReachingIt) {
  Individual r = LoadFaceFixture("test_face.txt");
  ResolveAnchors(r);
  CompleteFace(r.face);
  Point* H = r.hair.haegiwa.absolute;
  const Point* F = r.face.absolute;
  ASSERT_EQ(H[0].x, F[166].x);  // scale 1, no move
  ASSERT_EQ(H[0].y, F[166].y);
  ASSERT_EQ(r.hair.haegiwa.flags[4], 0);
  H[5].y = -60;
  H[6].y = -90;
  // Points 7 and 2 are set exactly level with F167, the case that separates a comparison including
  // equality from a strict one.
  H[7].y = F[167].y;
  H[2].y = F[167].y;
  FitHairToFace(r.hair, r.face);
  // Points 5, 6 and 7 each have 2 subtracted from y, while h1 and h2 are placed 1 below the face
  // points 174 and 167, y growing downward.
  EXPECT_EQ(H[5].y, -62);
  EXPECT_EQ(H[6].y, -92);
  EXPECT_EQ(H[7].y, F[167].y - 2);
  ExpectPoint(H[1], F[174].x, F[174].y + 1, "h1 on 174");
  ExpectPoint(H[2], 0, F[167].y + 1, "h2 on 167");
}

TEST(FitHairToFace, ZeroDivisorsLeaveThePointsFinite) {
  Individual r = LoadFaceFixture("test_face.txt");
  ResolveAnchors(r);
  CompleteFace(r.face);
  Point* H = r.hair.haegiwa.absolute;
  // With h0.x = 0 no scale can be computed, so the factor stays 1 and only the move by (-74, 0) is
  // left. It carries h11 to (-156, -50), level with F166, so the divisor for h10 becomes zero as
  // well.
  H[0] = Point{0, -50};     // scale factor: divides by h0.x
  H[11] = Point{-82, -50};  // h11.y - F166.y = 0 after the move
  H[12] = Point{-70, -25};
  H[5] = Point{-80, -50};  // h13.y - h5.y = 0
  r.hair.haegiwa.flags[0] = 0;
  r.hair.haegiwa.flags[13] = 1;
  FitHairToFace(r.hair, r.face);
  for (int j = 0; j < kHaegiwaPointCount; ++j) {
    // isfinite rejects both infinity and NaN, the two results a division by zero can give.
    EXPECT_TRUE(std::isfinite(H[j].x) && std::isfinite(H[j].y)) << j;
  }
  // Unscaled (s = 1) and moved by F166 - h0 = (-74, 0).
  ExpectPoint(H[1], -122, -76, "h1");
  EXPECT_EQ(r.hair.haegiwa.flags[20], 1);
  EXPECT_EQ(r.hair.haegiwa.flags[25], 0);
}

// Size 300 is scale 1 and size 150 is one half. Entry 19 holds a width and a taper, so only its x
// shrinks, from 5 to 2.5, and 0.25 stays; entry 20 holds no lengths at all.
TEST(ScaleForDrawing, WidthEntriesKeepTheirTaperAndAxisEntriesAreUntouched) {
  Individual r = LoadFaceFixture("test_face.txt");
  r.hair.kamiyouso.absolute[19] = Point{5, 0.25};
  r.hair.kamiyouso.absolute[20] = Point{1, 1};
  for (int size : {300, 150}) {
    // Scaling works in place, so each size starts from a fresh copy; otherwise the second pass
    // would scale the first one's result.
    FaceFeatures face = r.face;
    HairBlock hair = r.hair;
    ScaleForDrawing(face, hair, size);
    EXPECT_EQ(hair.kamiyouso.absolute[19].x, size == 300 ? 5.0 : 2.5);
    EXPECT_EQ(hair.kamiyouso.absolute[19].y, 0.25);
    ExpectPoint(hair.kamiyouso.absolute[20], 1, 1, "axis entry");
    EXPECT_DOUBLE_EQ(face.absolute[24].x, 7.0 * size / 300);
    EXPECT_DOUBLE_EQ(hair.kamiyouso.absolute[11].y, -90.0 * size / 300);
  }
}

TEST(LayoutWorkingPoints, TruncatesTowardZeroAndMirrorsTheLeftHalf) {
  FaceFeatures face;
  HairBlock hair;
  face.absolute[0] = Point{-0.5, 2.7};
  face.absolute[1] = Point{0.5, -2.7};
  face.absolute[24] = Point{7.9, 3.2};
  face.absolute[96] = Point{-4.5, 0};
  face.absolute[166] = Point{-74.6, -50.2};
  hair.haegiwa.absolute[3] = Point{-10.5, 20.5};
  hair.kamiyouso.absolute[8] = Point{6.7, 0.2};
  hair.kamiyouso.absolute[20] = Point{1.9, -1.2};
  hair.kamiyouso.absolute[11] = Point{-3.5, 4.5};
  FaceRenderer r;
  // Centre and point are truncated separately and then added: 100 + (-2) = 98 for y = -2.7, where
  // truncating the sum 97.5 would give 97.
  LayoutWorkingPoints(r, 150.9, 100.2, face, hair);
  ExpectPoint(r.W(0), 150, 102, "0");
  ExpectPoint(r.W(1), 150, 98, "1");
  ExpectPoint(r.W(178), 150, 102, "mirror of 0");
  ExpectPoint(r.W(179), 150, 98, "mirror of 1");
  // Entries 24 and 96 are sizes, not positions, so they are truncated but not shifted by the
  // centre.
  ExpectPoint(r.W(24), 7, 3, "size 24 stays");
  ExpectPoint(r.W(96), -4, 0, "size 96 stays");
  ExpectPoint(r.W(166), 76, 50, "166");
  // The mirror is centre minus offset: 150 - (-74) = 224, beside 150 - 74 = 76 on the left.
  ExpectPoint(r.W(246), 224, 50, "246 mirrors 166");
  ExpectPoint(r.W(FaceRenderer::H(3)), 140, 120, "h3");
  // For a width entry only x is truncated. The taper 0.2 has to survive, since truncation would
  // turn it into 0.
  ExpectPoint(r.W(FaceRenderer::K(8)), 6, 0.2, "width entry");
  ExpectPoint(r.W(FaceRenderer::K(20)), 1, -1, "axis entry");
  ExpectPoint(r.W(FaceRenderer::K(11)), 147, 104, "k11");
  ExpectPoint(r.W(253), 0, 0, "unfilled");
}

TEST(LayoutWorkingPoints, MirrorTable) {
  FaceFeatures face;
  // Gives every face point its own coordinates, so a mirror taken from the wrong source cannot
  // match by chance. With the centre at 0, working point 201 must be (24, 1023), the image of
  // point 23.
  for (int k = 0; k < kFacePointCount; ++k) face.absolute[k] = Point{-1.0 - k, 1000.0 + k};
  HairBlock hair;
  FaceRenderer r;
  LayoutWorkingPoints(r, 0, 0, face, hair);
  const int pairs[][2] = {
      {178, 0},   {187, 9},   {201, 23},  {202, 28},  {208, 34},  {209, 42},
      {223, 56},  {224, 91},  {225, 35},  {228, 38},  {229, 93},  {230, 94},
      {231, 120}, {232, 121}, {233, 147}, {234, 149}, {235, 151}, {237, 153},
      {238, 158}, {244, 164}, {245, 174}, {246, 166}, {247, 168}, {252, 173},
  };
  for (const auto& p : pairs) {
    ExpectPoint(r.W(p[0]), 1.0 + p[1], 1000.0 + p[1], "mirror");
  }
}

// Each offset is first truncated into the int range, NaN to 0, and the centre is then added in
// double, so a sum such as 2147483647 + 20 is exact although no int holds it.
TEST(LayoutWorkingPoints, NonFiniteAndHugeValuesSaturate) {
  FaceFeatures face;
  HairBlock hair;
  face.absolute[5] = Point{std::nan(""), 1e300};
  face.absolute[6] = Point{-std::numeric_limits<double>::infinity(), -1e300};
  FaceRenderer r;
  LayoutWorkingPoints(r, 10, 20, face, hair);
  ExpectPoint(r.W(5), 10, 2147483647.0 + 20, "5");
  ExpectPoint(r.W(6), -2147483648.0 + 10, -2147483648.0 + 20, "6");
  ExpectPoint(r.W(183), 10, 2147483647.0 + 20, "mirror of 5");
  // The mirror negates -2147483648, which has no positive counterpart in int; the arithmetic must
  // therefore stay in double.
  ExpectPoint(r.W(184), 2147483648.0 + 10, -2147483648.0 + 20, "mirror of 6");
}

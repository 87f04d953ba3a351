// Tests of the anchor groups and the conversions between the relative and absolute sets.
#include <gtest/gtest.h>

#include <memory>

#include "AnchorGroups.h"

namespace {

// Fills every absolute point of the three blocks with distinct values.
void FillAbsolute(Individual& r, double fraction) {
  // The fraction goes into the x of face and haegiwa points and the y of kamiyouso points. With
  // 0.0 each value is a whole number or a half, both exact in a double, so callers can compare
  // with EXPECT_EQ; with 0.1 sums and differences may round.
  for (int p = 0; p < kFacePointCount; ++p) r.face.absolute[p] = {p + fraction, -2.0 * p};
  for (int p = 0; p < kHaegiwaPointCount; ++p) {
    r.hair.haegiwa.absolute[p] = {-p - fraction, 3.0 * p + 1};
  }
  for (int p = 0; p < kKamiyousoPointCount; ++p) {
    r.hair.kamiyouso.absolute[p] = {p * 0.5, p + fraction};
  }
}

TEST(AnchorGroups, TableSpotChecks) {
  struct Row {
    int (*anchorOf)(int);
    int point;
    int anchor;
  };
  // The three lookups share one signature, so a single loop covers all blocks. An anchor of -1
  // means the point is offset from nothing; the face lookup must also give it for the indexes just
  // outside the block, -1 and 178.
  const Row rows[] = {
      {FaceAnchorOf, 0, 9},        {FaceAnchorOf, 24, -1},      {FaceAnchorOf, 27, 9},
      {FaceAnchorOf, 41, 28},      {FaceAnchorOf, 60, 58},      {FaceAnchorOf, 90, 77},
      {FaceAnchorOf, 96, -1},      {FaceAnchorOf, 97, 92},      {FaceAnchorOf, 127, 128},
      {FaceAnchorOf, 157, 154},    {FaceAnchorOf, 165, 161},    {FaceAnchorOf, 166, -1},
      {FaceAnchorOf, 177, -1},     {FaceAnchorOf, 178, -1},     {FaceAnchorOf, -1, -1},
      {HaegiwaAnchorOf, 23, 0},    {HaegiwaAnchorOf, 24, -1},   {HaegiwaAnchorOf, 56, 40},
      {KamiyousoAnchorOf, 0, 1},   {KamiyousoAnchorOf, 9, 5},   {KamiyousoAnchorOf, 10, -1},
      {KamiyousoAnchorOf, 30, 11}, {KamiyousoAnchorOf, 59, 51}, {KamiyousoAnchorOf, 99, 80},
  };
  for (const Row& row : rows) EXPECT_EQ(row.anchorOf(row.point), row.anchor) << row.point;
  // Parameters are never offset from anything.
  for (int w : kWidthEntries) EXPECT_EQ(KamiyousoAnchorOf(w), -1) << w;
  for (int a : kAxisEntries) EXPECT_EQ(KamiyousoAnchorOf(a), -1) << a;
  // Grouped points per block, counted from the groups' lists.
  int face = 0, haegiwa = 0, kamiyouso = 0;
  // Each comparison adds 1 for a grouped point. The numbers subtracted below are the points
  // without an anchor: 24 of the 178 face points, which leaves 154.
  for (int p = 0; p < kFacePointCount; ++p) face += FaceAnchorOf(p) >= 0;
  for (int p = 0; p < kHaegiwaPointCount; ++p) haegiwa += HaegiwaAnchorOf(p) >= 0;
  for (int p = 0; p < kKamiyousoPointCount; ++p) kamiyouso += KamiyousoAnchorOf(p) >= 0;
  EXPECT_EQ(face, 178 - 24);
  EXPECT_EQ(haegiwa, 57 - 3);
  EXPECT_EQ(kamiyouso, 100 - 19);
}

TEST(AnchorGroups, MakeRelativeThenResolveGivesTheAbsoluteSetsBack) {
  auto r = std::make_unique<Individual>();
  FillAbsolute(*r, 0.0);  // whole numbers: exact
  r->face.flags[3] = 7;
  const auto before = std::make_unique<Individual>(*r);
  MakeRelative(*r);
  // A grouped point holds its offset, a lone one its position.
  EXPECT_EQ(r->face.relative[0].x, 0.0 - 9.0);
  // Point 0 hangs from anchor 9, whose y is -2 * 9 = -18, so its offset is 18.
  EXPECT_EQ(r->face.relative[0].y, 0.0 - -18.0);
  EXPECT_EQ(r->face.relative[24].x, 24.0);
  // Point 30 has y = 3 * 30 + 1 = 91 and its anchor 24 has 73; the + 1 cancels, leaving 18.
  EXPECT_EQ(r->hair.haegiwa.relative[30].y, 90.0 - 72.0);
  // With the face positions wiped, a point that ResolveAnchors did not write would show up as -999
  // below.
  for (int p = 0; p < kFacePointCount; ++p) r->face.absolute[p] = {-999, -999};
  ResolveAnchors(*r);
  for (int p = 0; p < kFacePointCount; ++p) {
    EXPECT_EQ(r->face.absolute[p].x, before->face.absolute[p].x) << p;
    EXPECT_EQ(r->face.absolute[p].y, before->face.absolute[p].y) << p;
  }
  for (int p = 0; p < kHaegiwaPointCount; ++p) {
    EXPECT_EQ(r->hair.haegiwa.absolute[p].x, before->hair.haegiwa.absolute[p].x) << p;
    EXPECT_EQ(r->hair.haegiwa.absolute[p].y, before->hair.haegiwa.absolute[p].y) << p;
  }
  for (int p = 0; p < kKamiyousoPointCount; ++p) {
    EXPECT_EQ(r->hair.kamiyouso.absolute[p].x, before->hair.kamiyouso.absolute[p].x) << p;
    EXPECT_EQ(r->hair.kamiyouso.absolute[p].y, before->hair.kamiyouso.absolute[p].y) << p;
  }
  EXPECT_EQ(r->face.flags[3], 7);

  // Fractions: within one subtraction and one addition's rounding, no accumulation.
  FillAbsolute(*r, 0.1);
  *before = *r;
  MakeRelative(*r);
  ResolveAnchors(*r);
  for (int p = 0; p < kFacePointCount; ++p) {
    // The largest x is 177.1, where one rounding costs around 1e-14, so 1e-12 leaves ample room
    // for two.
    EXPECT_NEAR(r->face.absolute[p].x, before->face.absolute[p].x, 1e-12) << p;
  }
}

TEST(AnchorGroups, MovingAnAnchorMovesItsGroup) {
  auto r = std::make_unique<Individual>();
  FillAbsolute(*r, 0.0);
  MakeRelative(*r);
  const auto before = std::make_unique<Individual>(*r);
  // Both records are resolved from the same offsets, so they can differ only through the edits
  // below, and the values used keep the comparisons exact.
  ResolveAnchors(*before);
  r->face.relative[122].x += 5;
  r->face.relative[122].y -= 3;
  r->hair.kamiyouso.relative[51].y += 2;
  ResolveAnchors(*r);
  for (int p = 0; p < kFacePointCount; ++p) {
    // The anchor moves together with the points that name it; every other point must stay exactly
    // where it was.
    const bool moves = p == 122 || FaceAnchorOf(p) == 122;
    EXPECT_EQ(r->face.absolute[p].x, before->face.absolute[p].x + (moves ? 5 : 0)) << p;
    EXPECT_EQ(r->face.absolute[p].y, before->face.absolute[p].y - (moves ? 3 : 0)) << p;
  }
  for (int p = 0; p < kKamiyousoPointCount; ++p) {
    const bool moves = p == 51 || KamiyousoAnchorOf(p) == 51;
    EXPECT_EQ(r->hair.kamiyouso.absolute[p].y,
              before->hair.kamiyouso.absolute[p].y + (moves ? 2 : 0))
        << p;
  }
}

}  // namespace

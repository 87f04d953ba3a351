// The guided checks: each relationship defect on the ordinary face moved just past its limit
// and just short of it, every starting face whole, and the natural checks left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "DefectNames.h"
#include "FaceChecker.h"
#include "FaceDataReader.h"
#include "GeometrySurface.h"
#include "OrdinaryFace.h"

namespace {

using Change = std::function<void(FaceFeatures&)>;

// Moves relative points (offsets from their group's anchor) by (dx, dy).
Change Move(std::initializer_list<int> points, double dx, double dy) {
  return [points = std::vector<int>(points), dx, dy](FaceFeatures& f) {
    for (int k : points) {
      f.relative[k].x += dx;
      f.relative[k].y += dy;
    }
  };
}

TEST(GuidedChecks, NameEachRelationshipJustPastItsLimit) {
  struct Case {
    const char* what;
    Change change;
    const char* defects;
  };
  const Case cases[] = {
      {"as drawn", [](FaceFeatures&) {}, "whole"},
      // The nose's anchor down towards the lip: 3 rows between them at cell 150, then 1.
      {"nose near the lip", Move({58}, 0, 12), "whole"},
      {"nose on the lip", Move({58}, 0, 15), "nose-on-lip"},
      {"mouth low", Move({77}, 0, 12), "whole"},
      {"mouth on the chin", Move({77}, 0, 16), "mouth-on-chin"},
      {"brows low", Move({28}, 0, 2), "whole"},
      {"brows on the eyes", Move({28}, 0, 5), "brows-on-eyes"},
      // The upper lids down, corners and all: the white half as high (0.27 of its width), then
      // 0.21.
      {"eyes narrowed", Move({0, 1, 2, 3, 4, 5}, 0, 7), "whole"},
      {"eyes slit", Move({0, 1, 2, 3, 4, 5}, 0, 8.5), "eyes-slit"},
      // The crease's second point up into a spike: 76, then 100 degrees there.
      {"crease peaked", Move({11}, 0, -6), "whole"},
      {"crease spiked", Move({11}, 0, -10), "eye-lines-tangled"},
      {"eyes wide", Move({4, 5, 8}, -7, 0), "whole"},
      {"eyes too wide for the head", Move({4, 5, 8}, -10, 0), "eyes-out-of-scale"},
      // The temple point in: the crown's curve then meets the side bending out.
      {"temples a little in", Move({166}, 4, 0), "whole"},
      {"temples pinched", Move({166}, 8, 0), "temples-pinched"},
      {"temples a little out", Move({166}, -2, 0), "whole"},
      {"temples out to a corner", Move({166}, -6, 0), "head-angular"},
      {"cheeks out to a corner", Move({169}, -8, 0), "head-angular"},
      {"cheeks in", Move({169}, 10, 0), "whole"},
      {"cheeks bulging out of the temples", Move({169}, 12, 0), "temples-pinched"},
      // The jaw and the chin are corners by nature: a pointed chin is a face.
      {"chin pointed", Move({154}, 0, 20), "whole"},
      {"jaw a little in", Move({171}, 5, 0), "whole"},
      {"jaw notched", Move({171}, 10, 0), "head-angular"},
      {"nose bridge lines meeting",
       [](FaceFeatures& f) {
         f.flags[24] = 2;
         f.relative[46].x += 6;
       },
       "whole"},
      {"nose bridge lines crossed",
       [](FaceFeatures& f) {
         f.flags[24] = 2;
         f.relative[46].x += 14;
       },
       "nose-crossed"},
  };
  FaceChecker checker;
  for (const Case& c : cases) {
    Individual r = OrdinaryFace();
    c.change(r.face);
    const FaceCheck check = checker.CheckGuided(r);
    EXPECT_EQ(Names(check), c.defects) << c.what;
    EXPECT_EQ(checker.IsWholeGuided(r), check.Whole()) << c.what;
    // The natural checks name none of the new defects.
    EXPECT_EQ(checker.Check(r).defects & ~DefectsOf(CheckProfile::kNatural), 0u) << c.what;
  }
}

TEST(GuidedChecks, PassEveryStartingFaceAndIgnoreTheStartingFacesRanges) {
  static Individual faces[kPopulationSize];
  ASSERT_FALSE(LoadStartPopulation(faces, MIMIC_SOURCE_DIR "/Data"));
  FaceChecker checker;
  checker.span.Learn(faces, 24);
  for (int p = 0; p < 24; ++p) {
    for (int cell : {150, 300}) {
      const FaceCheck c = checker.CheckGuided(faces[p], cell);
      EXPECT_EQ(Names(c), "whole") << "face " << p << " at " << cell;
    }
  }
  // Far outside every starting face's lip corner, but the mouth stays on the head.
  Individual wide = OrdinaryFace();
  wide.face.relative[69].x -= 12;
  wide.face.relative[68].x -= 6;
  EXPECT_TRUE(checker.Check(wide).Has(FaceDefect::kProportionsOff));
  EXPECT_FALSE(checker.CheckGuided(wide).Has(FaceDefect::kProportionsOff));
  EXPECT_EQ(
      DefectsOf(CheckProfile::kGuided) & (1u << static_cast<int>(FaceDefect::kProportionsOff)), 0u);

  // Starting face 3 wears its hairline over the temples: a corner there is not seen, until the
  // hairline's fill is taken away.
  Individual temple = faces[3];
  temple.face.relative[166].x -= 10;  // the temple turns 36 degrees
  const FaceCheck covered = checker.CheckGuided(temple);
  EXPECT_TRUE(covered.measures.joinUnderHair[0]);
  EXPECT_GT(covered.measures.templeTurn, checker.guidedLimits.maxHeadTurn[0]);
  EXPECT_EQ(Names(covered), "whole");
  temple.hair.haegiwa.flags[0] = 0;
  EXPECT_EQ(Names(checker.CheckGuided(temple)), "head-angular");
}

TEST(GuidedChecks, MeasureTheOrdinaryFaceAsItIsDrawn) {
  FaceChecker checker;
  const FaceMeasures m = checker.CheckGuided(OrdinaryFace()).measures;
  // Eye corners 1 and 4 are 26 apart, the lids 14 apart (-16 to -2).
  EXPECT_NEAR(m.eyeOpening, 14.0 / 26.0, 1e-9);
  EXPECT_NEAR(m.eyeWidthToHead, 26.0 / m.headWidth, 1e-9);
  EXPECT_NEAR(m.headHeight, 214, 4);  // 210 between crown and chin, and the pen
  EXPECT_GT(m.templeTurn, 0);         // a round head bends in everywhere
  EXPECT_EQ(m.polylineCorner, 0);
  // Closed eyes drawn as lines have no opening to measure.
  Individual closed = OrdinaryFace();
  closed.face.flags[3] = 3;
  EXPECT_EQ(checker.CheckGuided(closed).measures.eyeOpening, FaceMeasures::kNotDrawn);
}

// A nose crossed as an x on the drawing itself: lines that cross at a steep angle and go on
// past the crossing (here through a shared cell corner, which a test of proper crossings
// misses), not lines that meet at an end or run along each other a cell apart.
TEST(GuidedChecks, NoseLinesCrossOnlyAsAnX) {
  struct Stroke {
    int x0, y0, x1, y1;
  };
  struct Case {
    const char* what;
    Stroke a, b;
    bool crossed;
  };
  const Case cases[] = {
      {"an x", {60, 60, 80, 80}, {80, 60, 60, 80}, true},
      {"a wing ending on a nostril", {60, 60, 70, 70}, {70, 70, 80, 60}, false},
      {"one ending just past the other", {60, 60, 71, 71}, {70, 70, 80, 60}, false},
      {"two lines running along each other", {60, 60, 90, 70}, {60, 61, 90, 69}, false},
      {"crossing at 15 degrees", {60, 60, 90, 64}, {60, 64, 90, 60}, false},
  };
  GeometrySurface s;
  for (const Case& c : cases) {
    s.Reset(150);
    s.BeginStep(FaceStep::kNoseLines);
    for (const Stroke& k : {c.a, c.b}) {
      // Drawn as the renderer strokes a curve: one line a cell.
      const int n = std::max(std::abs(k.x1 - k.x0), std::abs(k.y1 - k.y0));
      for (int i = 0; i < n; ++i) {
        s.MoveTo(k.x0 + (k.x1 - k.x0) * i / n, k.y0 + (k.y1 - k.y0) * i / n);
        s.LineTo(k.x0 + (k.x1 - k.x0) * (i + 1) / n, k.y0 + (k.y1 - k.y0) * (i + 1) / n);
      }
    }
    EXPECT_EQ(s.NoseLinesCross(30), c.crossed) << c.what;
  }
}

}  // namespace

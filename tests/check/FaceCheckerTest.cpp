// The face checker: each defect kind on a small hand-drawn face, every starting face whole, and
// defects of real records moved out of shape.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DefectNames.h"
#include "FaceChecker.h"
#include "FaceDataReader.h"
#include "GeometrySurface.h"
#include "OrdinaryFace.h"

namespace {

// Polygon takes a pointer and an int count, so the braced list is first copied into contiguous
// storage that lasts only for this call.
void Poly(DrawSurface& s, std::initializer_list<IntPoint> points) {
  const std::vector<IntPoint> v(points);
  s.Polygon(v.data(), static_cast<int>(v.size()));
}

// A plain face in a 150 cell: hair cap, round head, eyes, nose line, lips. `change` may replace
// a part (it runs after the part's step mark and returns true when it drew the part itself).
using Change = std::function<bool(FaceStep, DrawSurface&)>;
// The reset clears the surface, so one surface can serve case after case. Steps run in a fixed
// order, from hair mass to hair front, and `change` is asked once at each of them.
void DrawSketch(GeometrySurface& s, const Change& change) {
  s.Reset(150);
  // The step is marked before `change` runs, so whatever a case draws is recorded under the same
  // step as the part it replaces or adds to.
  const auto part = [&](FaceStep step, const std::function<void()>& draw) {
    s.BeginStep(step);
    if (!change(step, s)) draw();
  };
  part(FaceStep::kHairMass, [&] { Poly(s, {{35, 20}, {115, 20}, {118, 60}, {32, 60}}); });
  part(FaceStep::kNeck, [&] { Poly(s, {{60, 100}, {90, 100}, {130, 140}, {20, 140}}); });
  // The head spans x 40 to 110 and y 30 to 120 around the middle line x 75. The cases below place
  // their shapes against these edges.
  part(FaceStep::kHead, [&] {
    Poly(s, {{75, 30}, {100, 38}, {110, 75}, {100, 110}, {75, 120}, {50, 110}, {40, 75}, {50, 38}});
  });
  part(FaceStep::kEyeWhites, [&] {
    Poly(s, {{55, 68}, {68, 68}, {68, 74}, {55, 74}});
    Poly(s, {{82, 68}, {95, 68}, {95, 74}, {82, 74}});
  });
  part(FaceStep::kNoseLines, [&] {
    s.MoveTo(75, 76);
    s.LineTo(75, 88);
  });
  part(FaceStep::kUpperLip, [&] { Poly(s, {{65, 96}, {85, 96}, {85, 101}, {65, 101}}); });
  // Nothing is drawn here, but the step must still be marked and offered to `change`, or a case
  // adding eye lines would never run. The same holds for the hair front.
  part(FaceStep::kEyeLines, [] {});
  part(FaceStep::kBrows, [&] { Poly(s, {{55, 58}, {68, 58}, {68, 61}, {55, 61}}); });
  part(FaceStep::kHairFront, [] {});
}

TEST(FaceChecker, NamesEachDefectOfAHandDrawnFace) {
  struct Case {
    const char* what;
    Change change;
    // Compared as a whole string in the order of the defect numbers, so an unexpected extra defect
    // fails the case just as a missing one does.
    const char* defects;
  };
  // Returning true suppresses the plain part. Both captures are by value because the Change
  // outlives this helper's parameters.
  const auto replace = [](FaceStep which, std::function<void(DrawSurface&)> draw) -> Change {
    return [which, draw](FaceStep step, DrawSurface& s) {
      if (step != which) return false;
      draw(s);
      return true;
    };
  };
  // Returning false lets the plain part follow in the same step, so the added shape is drawn first
  // and the sketch stays complete.
  const auto add = [](FaceStep which, std::function<void(DrawSurface&)> draw) -> Change {
    return [which, draw](FaceStep step, DrawSurface& s) {
      if (step == which) draw(s);
      return false;
    };
  };
  const Case cases[] = {
      {"as drawn", [](FaceStep, DrawSurface&) { return false; }, "whole"},
      {"head pinched into a bow tie",
       replace(FaceStep::kHead,
               [](DrawSurface& s) {
                 // The two slanting edges cross at (75, 75). At row 68 the head then reaches only
                 // from about x 70 to 80, so the eyes, at 55 to 68 and 82 to 95, fall outside it
                 // and a third defect is named.
                 Poly(s, {{40, 30}, {110, 30}, {40, 120}, {110, 120}});
               }),
       "outline-crossed outline-dented feature-off-head"},
      {"deep dent in the cheek",
       replace(FaceStep::kHead,
               [](DrawSurface& s) {
                 // The extra point (63, 95) lies about 17 cells inside the straight cheek edge,
                 // which passes x 46 at that row. The outline stays simple and the lips, starting
                 // at x 65, stay on the head, so only the dent is named.
                 Poly(s, {{75, 30},
                          {100, 38},
                          {110, 75},
                          {100, 110},
                          {75, 120},
                          {50, 110},
                          {63, 95},
                          {40, 75},
                          {50, 38}});
               }),
       "outline-dented"},
      {"eye beside the head",
       replace(FaceStep::kEyeWhites,
               [](DrawSurface& s) {
                 Poly(s, {{10, 68}, {20, 68}, {20, 74}, {10, 74}});
               }),
       "feature-off-head"},
      {"nose down into the lips",
       replace(FaceStep::kNoseLines,
               [](DrawSurface& s) {
                 // The lips fill rows 96 to 101, so a nose ending at 99 runs into them, while the
                 // plain one stops at 88.
                 s.MoveTo(75, 76);
                 s.LineTo(75, 99);
               }),
       "mouth-on-nose"},
      {"sliver of hair at the temple",
       add(FaceStep::kHairMass,
           [](DrawSurface& s) {
             // Six rows separate this strip from the hair cap, which ends at row 60. It still
             // meets the head's side, at x 40 in row 75, so it is a separate piece but not a
             // detached one.
             Poly(s, {{36, 66}, {42, 66}, {42, 84}, {36, 84}});
           }),
       "hair-in-pieces"},
      {"band of hair below the head",
       add(FaceStep::kHairMass,
           [](DrawSurface& s) {
             // It starts two rows below the shoulders, which end at 140, and so touches neither
             // them nor the head.
             Poly(s, {{20, 142}, {130, 142}, {130, 148}, {20, 148}});
           }),
       "hair-detached"},
      {"strand out of the cell",
       add(FaceStep::kHairFront,
           [](DrawSurface& s) {
             s.MoveTo(75, 20);
             s.LineTo(75, -10);
           }),
       "outside-cell"},
      {"lips folded over",
       replace(FaceStep::kUpperLip,
               [](DrawSurface& s) {
                 // The corners are those of the plain lip in another order, so the box is
                 // unchanged and only the crossing at (75, 98.5) is new.
                 Poly(s, {{65, 96}, {85, 101}, {85, 96}, {65, 101}});
               }),
       "feature-twisted"},
      {"line below the eye crossing the lid",
       add(FaceStep::kEyeLines,
           [](DrawSurface& s) {
             // The second stroke's last segment, from (62, 70) to (64, 76), passes through the
             // level line at row 72 near x 62.7.
             s.MoveTo(55, 72);
             s.LineTo(68, 72);
             s.MoveTo(60, 66);
             s.LineTo(62, 70);
             s.LineTo(64, 76);
           }),
       "feature-twisted"},
      {"brows under the eyes",
       replace(FaceStep::kBrows,
               [](DrawSurface& s) {
                 Poly(s, {{55, 80}, {68, 80}, {68, 83}, {55, 83}});
               }),
       "features-out-of-order"},
      {"mouth on the edge of the chin",
       replace(FaceStep::kUpperLip,
               [](DrawSurface& s) {
                 // At row 118 the head still spans x 70 to 80, so the mouth is on the head and is
                 // faulted only for its closeness to the chin at 120.
                 Poly(s, {{73, 112}, {77, 112}, {77, 118}, {73, 118}});
               }),
       "features-out-of-order"},
      {"shoulders folded over",
       replace(FaceStep::kNeck,
               [](DrawSurface& s) {
                 Poly(s, {{60, 100}, {90, 100}, {20, 140}, {130, 140}});
               }),
       "outline-crossed"},
  };
  FaceChecker checker;
  GeometrySurface surface;
  for (const Case& c : cases) {
    DrawSketch(surface, c.change);
    EXPECT_EQ(Names(checker.Evaluate(surface)), c.defects) << c.what;
  }
}

// Hair pieces are found wherever they lie in the map: against its left edge, across and up to
// the boundaries of the eight cells read at once, and in its last cells.
TEST(FaceChecker, FindsHairPiecesAtTheEdgesOfTheMap) {
  const auto rect = [](DrawSurface& s, int x0, int y0, int x1, int y1) {
    Poly(s, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  struct Case {
    const char* where;
    // x1 and y1 are exclusive: 0 to 9 by 0 to 10 covers 9 x 10 = 90 cells.
    int x0, y0, x1, y1;  // a piece of 90 cells or more, off the head
  };
  // Columns 7 to 15 take the last cell of one group of eight and the whole of the next, ending
  // exactly on the boundary at 16.
  const Case cases[] = {
      {"against the left edge", 0, 0, 9, 10},
      {"across eight cells", 7, 20, 16, 30},
      {"one cell wide", 40, 0, 41, 100},
      {"in the last cells", 291, 290, 300, 300},
  };
  FaceChecker checker;
  GeometrySurface s;
  for (const Case& c : cases) {
    s.Reset(300);
    s.BeginStep(FaceStep::kHairMass);
    // Its last row, 100, is also the head's first, which keeps this piece attached. The only
    // detached piece is then the one under test.
    rect(s, 90, 60, 210, 101);  // the hair, on the head
    rect(s, c.x0, c.y0, c.x1, c.y1);
    s.BeginStep(FaceStep::kHead);
    rect(s, 100, 100, 200, 200);
    const FaceCheck check = checker.Evaluate(s);
    EXPECT_EQ(check.hairPieces, 2) << c.where;
    EXPECT_EQ(check.hairSlivers, 1) << c.where;
    EXPECT_EQ(check.detachedHairPieces, 1) << c.where;
    EXPECT_EQ(s.KindAt(c.x1 - 1, c.y1 - 1), CoverKind::kHair) << c.where;
  }
}

TEST(FaceChecker, EveryStartingFaceIsWholeWithAMargin) {
  static Individual faces[kPopulationSize];  // generation 0: 24 faces and their copies
  ASSERT_FALSE(LoadStartPopulation(faces, MIMIC_SOURCE_DIR "/Data"));
  FaceChecker checker;
  for (int p = 0; p < 24; ++p) {
    for (int cell : {150, 300}) {  // the grid's usual cell and the export picture
      const FaceCheck c = checker.Check(faces[p], cell);
      EXPECT_EQ(Names(c), "whole") << "face " << p << " at " << cell;
      // The margin makes a small drift in drawing or measuring fail here before a starting face is
      // actually named as dented.
      EXPECT_GT(c.hullRatio, checker.limits.minHullRatio + 0.02) << "face " << p;
      EXPECT_EQ(c.hairSlivers, 0) << "face " << p;
    }
  }
}

TEST(FaceChecker, FindsFeaturesMovedOutOfPlaceAndLeavesTheRecordAlone) {
  FaceChecker checker;
  const Individual plain = OrdinaryFace();
  EXPECT_EQ(Names(checker.Check(plain)), "whole");

  Individual eye = plain;
  eye.face.relative[9].x = -95;  // the eye centre, a lone point: the whole eye moves
  EXPECT_TRUE(checker.Check(eye).Has(FaceDefect::kFeatureOutsideHead));

  Individual mouth = plain;
  mouth.face.relative[77].y = 36;  // the mouth anchor up to the nostrils
  EXPECT_TRUE(checker.Check(mouth).Has(FaceDefect::kMouthOnNose));

  Individual shoulders = plain;
  // Added to the anchor's own y, unlike the two moves above, which set a coordinate outright.
  shoulders.face.relative[161].y += 40;  // the neck anchor: shoulders below the cell
  EXPECT_EQ(Names(checker.Check(shoulders)), "outside-cell");

  // The copy is taken after the mouth was moved, so the byte comparison shows what Check itself
  // leaves behind, down to the last bit of each coordinate.
  const Individual before = mouth;
  checker.Check(mouth);
  EXPECT_EQ(std::memcmp(&before.face, &mouth.face, sizeof before.face), 0);
  EXPECT_EQ(std::memcmp(&before.hair, &mouth.hair, sizeof before.hair), 0);
}

TEST(FaceChecker, HoldsFacesToTheStartingFacesProportionsOnceLearned) {
  std::vector<Individual> start;
  for (int v = 0; v < 24; ++v) start.push_back(OrdinaryFace(v));
  FaceChecker checker;
  Individual wide = OrdinaryFace(3);
  wide.face.relative[69].x -= 40;                                      // the lip corner far out
  // This must come before Learn: the same checker and the same face give the opposite answer once
  // the ranges are known.
  EXPECT_FALSE(checker.Check(wide).Has(FaceDefect::kProportionsOff));  // nothing learned yet

  checker.span.Learn(start.data(), 24);
  EXPECT_TRUE(checker.Check(OrdinaryFace(5)).Whole());
  const FaceCheck c = checker.Check(wide);
  EXPECT_TRUE(c.Has(FaceDefect::kProportionsOff));
  // Only the x of one point was moved, so exactly one coordinate may count.
  EXPECT_EQ(c.coordinatesOffNorm, 1);
  EXPECT_FALSE(checker.IsWhole(wide));
  // Within the margin, and points that are never drawn, are free.
  Individual near = OrdinaryFace(3);
  // Variant 3 was among the learned faces, so its corner starts no further left than the learned
  // minimum, and a shift one unit short of the smallest margin cannot leave the range.
  near.face.relative[69].x -= StartingFaceSpan::kMinMargin - 1;
  near.face.relative[43].y += 500;
  EXPECT_EQ(checker.span.CoordinatesOutside(near), 0);
}

}  // namespace

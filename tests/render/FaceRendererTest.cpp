// The renderer's entry: drawing order, pens and brushes, repeat drawings, colours, line width,
// a recorded drawing of the test face, and records full of nonsense.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "AnchorGroups.h"
#include "RenderTestSupport.h"
#include "TestFiles.h"
#include "TraceSurface.h"

namespace {

// Every face and hair option the test face can show at once.
Individual BusyFace() {
  // Only flags are changed and the points remain those of the test face. The record is returned by
  // value, so each test can alter its own copy.
  Individual r = LoadFaceFixture("test_face.txt");
  int* f = r.face.flags;
  f[2] = 1;
  f[6] = f[7] = 1;
  f[18] = 1;
  f[24] = 2;
  f[26] = f[28] = 1;
  f[41] = 1;
  f[50] = 2;
  f[51] = f[61] = 1;
  f[62] = 1;
  f[79] = f[81] = 1;
  int* kf = r.hair.kamiyouso.flags;
  kf[7] = kf[8] = 1;
  kf[15] = kf[17] = kf[22] = kf[24] = 1;
  kf[16] = 1;
  r.hair.haegiwa.flags[30] = 1;
  return r;
}

}  // namespace

// Runs the drawing steps one by one on a single surface, for all four combinations of hairline
// flags 4 and 14, so that a pen, brush or outline left behind is charged to the step that left it.
TEST(DrawIndividual, EveryStepReleasesItsPensAndBrushes) {
  for (int h4 : {0, 1}) {
    for (int h14 : {0, 1}) {
      Individual r = BusyFace();
      r.hair.haegiwa.flags[4] = h4;
      r.hair.haegiwa.flags[14] = h14;
      r.hair.haegiwa.flags[25] = 1;
      PreparedFace p = PrepareFace(r, 300);
      std::string text;
      TraceSurface surface(&text);
      // A pen of its own, different from the stock pen, shows whether a step puts back what was
      // selected before or merely falls back to the stock object.
      const GdiHandle linePen = surface.CreatePen(2, 0x000000);
      surface.SelectObject(linePen);
      FaceRenderer& f = p.renderer;
      f.surface = &surface;
      const std::function<void()> steps[] = {
          [&] { f.DrawHairlineFill(p.face, p.hair); },
          [&] { f.FillTopPatch(p.hair); },
          [&] { f.DrawHairElementsBack(p.hair); },
          [&] { f.FillNeck(p.face); },
          [&] { f.FillSidePatches(p.hair); },
          [&] { f.FillSideLocks(p.hair); },
          [&] { f.DrawHairElementsMiddle(p.hair); },
          [&] { f.FillHairMass(p.hair); },
          [&] { f.DrawHeadOutline(p.face); },
          [&] { f.FillEyeWhites(p.face); },
          [&] { f.FillMouthOpening(p.face); },
          [&] { f.DrawIrises(p.face); },
          [&] { f.FillUpperLip(p.face); },
          [&] { f.FillLowerLip(p.face); },
          [&] { f.MaskAboveUpperLids(p.face); },
          [&] { f.MaskBelowLowerLids(p.face); },
          [&] { f.StrokeFaceLines(p.face); },
          [&] { f.DrawBrows(p.face); },
          [&] { f.DrawHairElementsFront(p.hair); },
      };
      int step = 0;
      for (const auto& run : steps) {
        run();
        EXPECT_EQ(surface.SelectedPenHandle(), linePen) << "step " << step;
        EXPECT_EQ(surface.SelectedBrushHandle(), kStockWhiteBrush) << "step " << step;
        // The one live object is the line pen created above; any higher count means the step kept
        // a pen or brush.
        EXPECT_EQ(surface.LiveObjectCount(), 1) << "step " << step;
        // Points left in the outline would become part of the next step's polygon.
        EXPECT_EQ(f.outlineCount, 0) << "step " << step;
        ++step;
      }
      // Every stroke is made with the line pen.
      for (const TraceCall& c : ParseTrace(text)) {
        // Only lines are checked, since polygons and ellipses may be drawn with pens of other
        // colours.
        if (c.kind == "line") {
          EXPECT_EQ(c.pen, "2:000000");
        }
      }
    }
  }
}

TEST(DrawIndividual, LeavesTheSurfaceAsItFoundIt) {
  Individual r = BusyFace();
  std::string text;
  TraceSurface surface(&text);
  DrawIndividual(r, surface, 150, 150, 300, 2);
  // Zero here, not one as in the step test: the line pen is created inside DrawIndividual and must
  // be released there too.
  EXPECT_EQ(surface.LiveObjectCount(), 0);
  EXPECT_EQ(surface.SelectedPenHandle(), kStockBlackPen);
  EXPECT_EQ(surface.SelectedBrushHandle(), kStockWhiteBrush);
  // Shows that the drawing really created objects, so that the zero count above means something.
  EXPECT_GT(surface.CreatedObjectCount(), 40);
  // Nothing is drawn with the surface's own pen.
  EXPECT_EQ(text.find("pen=stock"), std::string::npos);
}

TEST(DrawIndividual, SameRecordDrawsTheSameEveryTime) {
  Individual plain = BusyFace();
  const std::string first = TraceOf(plain, 300, 2);
  // Drawing writes to the record it is given, so the second trace starts from a record that has
  // already been completed once. Equal text shows that this changes nothing visible.
  EXPECT_EQ(TraceOf(plain, 300, 2), first);

  // The harder case: flag 45 = 1 makes the drawing itself reset flag 42 from 1 to 0. Both traces
  // agree only if the reset takes effect before the mouth is shaped.
  Individual tied = LoadFaceFixture("test_face.txt");
  tied.face.flags[42] = 1;
  tied.face.flags[45] = 1;
  const std::string a = TraceOf(tied, 300, 2);
  EXPECT_EQ(tied.face.flags[42], 0);
  EXPECT_EQ(TraceOf(tied, 300, 2), a);
}

TEST(DrawIndividual, ColoursChangeOnlyColoursAndLineWidthOnlyLines) {
  Individual r = BusyFace();
  ColorSet colors;
  // The record keeps a pointer to the set, so the assignments below reach the next drawing without
  // touching the record, and the set must outlive every drawing.
  r.colors = &colors;
  const auto base = ParseTrace(TraceOf(r, 300, 1));
  const auto wide = ParseTrace(TraceOf(r, 300, 4));
  colors[kHairColor] = 0x0000FF;
  colors[kSkinColor] = 0x00FF00;
  colors[kLineColor] = 0x123456;
  const auto recoloured = ParseTrace(TraceOf(r, 300, 1));
  // The loop reads all three lists with one index, so their lengths have to agree before it
  // starts.
  ASSERT_EQ(base.size(), recoloured.size());
  ASSERT_EQ(base.size(), wide.size());
  int hairBrushes = 0;
  for (std::size_t i = 0; i < base.size(); ++i) {
    EXPECT_EQ(base[i].numbers, recoloured[i].numbers);
    EXPECT_EQ(base[i].numbers, wide[i].numbers);
    if (recoloured[i].brush == "0000FF") ++hairBrushes;
    // Width 1 in the line colour marks the line pen. It must become width 4, while every other pen
    // keeps its width and colour.
    if (base[i].pen == "1:000000") {
      EXPECT_EQ(wide[i].pen, "4:000000");
    } else {
      EXPECT_EQ(wide[i].pen, base[i].pen);
    }
  }
  // Guards against a pass in which the new hair colour never reached the drawing.
  EXPECT_GT(hairBrushes, 5);
}

TEST(DrawIndividual, RecordWithoutColoursUsesTheStartColours) {
  Individual a = LoadFaceFixture("test_face.txt");
  Individual b = a;
  // Without a colour set the renderer must fall back to its start colours and not read through the
  // null pointer.
  b.colors = nullptr;
  EXPECT_EQ(TraceOf(a, 300, 2), TraceOf(b, 300, 2));
}

TEST(DrawIndividual, TestFacesAsRecorded) {
  // Recorded after looking at the pictures; a change here needs another look.
  for (const char* name : {"test_face", "test_face_long"}) {
    Individual r = LoadFaceFixture(std::string(name) + ".txt");
    const std::string recorded =
        ReadFileBytes(std::string(MIMIC_TEST_DATA) + "/render/" + name + "_300_2.trace");
    // Stops on an empty recording before the comparison. The _300_2 in the file name stands for
    // the size and line width passed below, so these have to change together.
    ASSERT_FALSE(recorded.empty()) << name;
    EXPECT_EQ(TraceOf(r, 300, 2), recorded) << name;
  }
}

TEST(DrawIndividual, RecordsFullOfNonsenseDrawSafely) {
  // A fixed seed keeps a failing round repeatable. The engine's sequence is set by the C++
  // standard but that of uniform_real_distribution is not, so the values can differ between
  // standard libraries.
  std::mt19937_64 random(20261215);
  // Includes the first whole numbers beyond each end of the int range, 2147483648 and -2147483649,
  // where a conversion without a range check is undefined.
  const double specials[] = {std::nan(""),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             2147483648.0,
                             -2147483649.0,
                             0.0,
                             -0.0,
                             1e-300};
  auto anyDouble = [&]() -> double {
    switch (random() % 4) {
      case 0:
        return specials[random() % std::size(specials)];
      case 1:
        return std::uniform_real_distribution<double>(-200, 200)(random);
      case 2:
        // Whole numbers from -1 to 5 collide often, which produces the equal points and zero spans
        // that wide ranges would hardly ever hit.
        return static_cast<double>(static_cast<int>(random() % 7) - 1);
      default:
        return std::uniform_real_distribution<double>(-1e12, 1e12)(random);
    }
  };
  auto anyFlag = [&]() -> int {
    switch (random() % 8) {
      case 0:
        return static_cast<int>(random());
      case 1:
        // The smallest int has no positive counterpart, so code that negates or subtracts from a
        // flag is tried as well. Most flags fall in -1 to 3, near the values that select real
        // options.
        return std::numeric_limits<int>::min();
      default:
        return static_cast<int>(random() % 5) - 1;
    }
  };
  const Individual face = BusyFace();
  for (int round = 0; round < 300; ++round) {
    Individual r = face;
    // Every third round replaces all points. The others change about one in ten, or one in five
    // for kamiyouso, so that most of the face stays regular and the later steps get plausible
    // shapes with single bad points.
    const bool wild = round % 3 == 0;
    for (Point& p : r.face.relative) {
      if (wild || random() % 10 == 0) p = Point{anyDouble(), anyDouble()};
    }
    for (Point& p : r.hair.haegiwa.relative) {
      if (wild || random() % 10 == 0) p = Point{anyDouble(), anyDouble()};
    }
    for (Point& p : r.hair.kamiyouso.relative) {
      if (wild || random() % 5 == 0) p = Point{anyDouble(), anyDouble()};
    }
    for (int& f : r.face.flags) f = random() % 2 ? anyFlag() : f;
    for (int& f : r.hair.haegiwa.flags) f = random() % 2 ? anyFlag() : f;
    for (int& f : r.hair.kamiyouso.flags) f = random() % 2 ? anyFlag() : f;
    r.samplingStep = random() % 4 == 0 ? anyDouble() : 1.0;
    // Sizes run from 0 to 2000, so a drawing scaled down to nothing is included.
    const int size = static_cast<int>(random() % 2001);
    std::string text;
    TraceSurface surface(&text);
    // The order in which the arguments are evaluated is left open by the language, so centre and
    // line width of a round may differ between compilers even with the same seed.
    DrawIndividual(r, surface, anyDouble(), anyDouble(), size, static_cast<int>(random() % 5));
    ASSERT_EQ(surface.LiveObjectCount(), 0) << "round " << round;
    for (const TraceCall& c : ParseTrace(text)) {
      if (c.kind == "polygon") {
        // The first number of a polygon is its point count; above the capacity it would mean
        // points taken from outside the outline array.
        ASSERT_LE(c.numbers[0], FaceRenderer::kOutlineCapacity);
      }
    }
  }
}

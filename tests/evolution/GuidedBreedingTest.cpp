// Guided breeding: marked faces come back, children are judged faces that moved, regions come
// whole from marked faces, the step size follows the marks, and a run can leave the starting
// faces' range where the person steers it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "FaceChecker.h"
#include "GuidedBreeding.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

class CheckerJudge : public FaceJudge {
 public:
  bool IsFace(const Individual& record) override {
    ++judged;
    return checker.IsWholeGuided(record, 150);
  }
  FaceChecker checker;
  int judged = 0;
};

// The same face and hair (relative sets and flags: what breeding changes).
bool SameFace(const Individual& a, const Individual& b) {
  return std::memcmp(&a.face.relative, &b.face.relative, sizeof a.face.relative) == 0 &&
         std::memcmp(&a.face.flags, &b.face.flags, sizeof a.face.flags) == 0 &&
         std::memcmp(&a.hair.haegiwa.relative, &b.hair.haegiwa.relative,
                     sizeof a.hair.haegiwa.relative) == 0 &&
         std::memcmp(&a.hair.haegiwa.flags, &b.hair.haegiwa.flags, sizeof a.hair.haegiwa.flags) ==
             0 &&
         std::memcmp(&a.hair.kamiyouso.flags, &b.hair.kamiyouso.flags,
                     sizeof a.hair.kamiyouso.flags) == 0;
}

class GuidedBreedingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(archive_.LoadGenerationZero(kData));
    archive_.SetGuidedBreeding(&judge_);
    SetRandomState(11);
  }
  void Breed(const SelectionList& list) {
    ASSERT_EQ(archive_.BreedNextGeneration(list, {}, {}), BreedResult::kBred);
  }
  GenerationArchive archive_;
  CheckerJudge judge_;
};

TEST_F(GuidedBreedingTest, MarkedFacesComeBackAndEveryChildIsAFaceThatMoved) {
  Breed(SelectionOf({{0, 6}}));
  ASSERT_EQ(archive_.Mode(), BreedingMode::kGuided);
  EXPECT_TRUE(SameFace(archive_.At(1, 0), archive_.At(0, 6)));
  EXPECT_EQ(archive_.Lineage(1, 0).origin, RecordOrigin::kEliteCopy);
  for (int p = 1; p < kPageSize; ++p) {
    const Individual& child = archive_.At(1, p);
    EXPECT_TRUE(judge_.checker.IsWholeGuided(child)) << p;
    EXPECT_FALSE(SameFace(child, archive_.At(0, 6))) << p << ": a copy of the marked face";
    EXPECT_EQ(archive_.Lineage(1, p).origin, RecordOrigin::kCrossover) << p;
    // Children carry hair elements, but only ones the starting faces have (no others have
    // designed points).
    for (int f = 0; f < kKamiyousoFlagCount; ++f) {
      if (child.hair.kamiyouso.flags[f] != 0) {
        EXPECT_EQ(child.hair.kamiyouso.flags[f], archive_.At(0, 0).hair.kamiyouso.flags[f]) << f;
      }
    }
  }
  // The last cells of the page are the wider variants.
  EXPECT_NE(archive_.Lineage(1, kPageSize - 1).mutations & kWideVariantMoved, 0);
  EXPECT_EQ(archive_.Lineage(1, 5).mutations & kWideVariantMoved, 0);
  // The page no view shows repeats the one it shows.
  for (int p = kPageSize; p < kPopulationSize; ++p) {
    EXPECT_TRUE(SameFace(archive_.At(1, p), archive_.At(1, p - kPageSize))) << p;
  }
}

TEST_F(GuidedBreedingTest, PureRecombinationsTakeEachRegionWholeFromOneMarkedFace) {
  const SelectionList marks = SelectionOf({{0, 2}, {0, 9}, {0, 17}});
  // Regions as the locks know them: [first, last] feature points.
  const int regions[][2] = {{0, 27}, {28, 41}, {42, 60}, {61, 90}, {91, 150}, {151, 177}};
  bool twoParents = false;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    GenerationArchive archive;
    ASSERT_FALSE(archive.LoadGenerationZero(kData));
    archive.SetGuidedBreeding(&judge_);
    SetRandomState(seed);
    ASSERT_EQ(archive.BreedNextGeneration(marks, {}, {}), BreedResult::kBred);
    // The first child after the three marked faces is their regions put together.
    const Individual& child = archive.At(1, 3);
    int sources = 0;
    bool whole = true;
    for (const auto& r : regions) {
      int from = -1;
      for (int m = 0; m < 3 && from < 0; ++m) {
        const Individual& parent = archive.At(0, marks.position[m]);
        if (std::memcmp(&child.face.relative[r[0]], &parent.face.relative[r[0]],
                        sizeof(Point) * (r[1] - r[0] + 1)) == 0) {
          from = m;
        }
      }
      // A region no parent has: the regions all came from one face and the child moved.
      whole = whole && from >= 0;
      if (from >= 0) sources |= 1 << from;
    }
    twoParents = twoParents || (whole && (sources & (sources - 1)) != 0);
  }
  EXPECT_TRUE(twoParents) << "the recombinations put whole parts of different faces together";
}

TEST_F(GuidedBreedingTest, TheStepShrinksWhenNoChildWasBetterAndGrowsOnAJump) {
  Breed(SelectionOf({{0, 6}}));
  const GuidedState one{1.0};
  struct Case {
    SelectionList list;
    bool smaller;
  };
  const Case cases[] = {
      {SelectionOf({{1, 0}}), true},               // the same face again: no child was better
      {SelectionOf({{1, 7}}), false},              // a child was better: about the right size
      {SelectionOf({{1, kPageSize - 1}}), false},  // a wide variant
      {SelectionOf({{0, 3}}), false},              // back to an older generation
  };
  for (const Case& c : cases) {
    const double next = AdaptedState(one, c.list, archive_).stepScale;
    EXPECT_EQ(next < 1.0, c.smaller) << c.list.generation[0] << ":" << c.list.position[0];
  }
  // The same face marked again shrinks more than a child does; both stay within the limits.
  EXPECT_LT(AdaptedState(one, cases[0].list, archive_).stepScale,
            AdaptedState(one, cases[1].list, archive_).stepScale);
  EXPECT_EQ(AdaptedState({kMinStepScale}, cases[0].list, archive_).stepScale, kMinStepScale);
  EXPECT_EQ(AdaptedState({kMaxStepScale}, cases[2].list, archive_).stepScale, kMaxStepScale);
}

// A person who wants a wider jaw (or mouth) than any starting face has gets it: each generation
// they mark the widest.
TEST_F(GuidedBreedingTest, ARunLeavesTheStartingFacesRangeWhereThePersonSteersIt) {
  struct Target {
    int point;  // a lone point's x (the jaw) or an offset from the mouth's anchor (its corner)
    const char* what;
  };
  for (const Target t : {Target{170, "jaw"}, Target{79, "mouth corner"}}) {
    GenerationArchive archive;
    ASSERT_FALSE(archive.LoadGenerationZero(kData));
    archive.SetGuidedBreeding(&judge_);
    SetRandomState(5);
    double widestStart = 0.0;
    for (int p = 0; p < kPageSize; ++p) {
      widestStart = std::max(widestStart, -archive.At(0, p).face.relative[t.point].x);
    }
    double widest = 0.0;
    for (int g = 0; g < 40; ++g) {
      int best = 0;
      for (int p = 0; p < kPageSize; ++p) {
        const double w = -archive.At(g, p).face.relative[t.point].x;
        if (w > -archive.At(g, best).face.relative[t.point].x) best = p;
        widest = std::max(widest, w);
      }
      ASSERT_EQ(archive.BreedNextGeneration(SelectionOf({{g, best}}), {}, {}), BreedResult::kBred);
    }
    EXPECT_GT(widest, widestStart * 1.1) << t.what;
  }
}

TEST_F(GuidedBreedingTest, TheSameMarksAndRandomStateBreedTheSameGeneration) {
  const SelectionList marks = SelectionOf({{0, 1}, {0, 12}});
  const std::uint32_t before = RandomState();
  Breed(marks);
  GenerationArchive again;
  ASSERT_FALSE(again.LoadGenerationZero(kData));
  again.SetGuidedBreeding(&judge_);
  SetRandomState(before);
  ASSERT_EQ(again.BreedNextGeneration(marks, {}, {}), BreedResult::kBred);
  for (int p = 0; p < kPopulationSize; ++p) {
    EXPECT_TRUE(SameFace(archive_.At(1, p), again.At(1, p))) << p;
  }
}

}  // namespace

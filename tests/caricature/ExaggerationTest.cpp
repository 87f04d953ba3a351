// Exaggeration: 100 % is the face as bred, 0 % the norm, distance grows with the factor, and
// the strongest whole factor never adds a broken test or a defect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "Exaggeration.h"
#include "GenerationArchive.h"
#include "MutationGroups.h"
#include "RandomSource.h"

namespace {

// Generation 0 of the real starting faces, and faces bred from it by marking one face per
// generation, as a person refining a likeness does.
class ExaggerationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    archive_ = std::make_unique<GenerationArchive>();
    ASSERT_FALSE(archive_->LoadGenerationZero(MIMIC_SOURCE_DIR "/Data"));
    norm_ = MeanFace(&archive_->At(0, 0));
    SetRandomState(1);
    for (int g = 0; g < kBredGenerations; ++g) {
      SelectionList list;
      list.count = 1;
      list.generation[0] = g;
      list.position[0] = (g * 7 + 3) % kPageSize;
      ASSERT_EQ(archive_->BreedNextGeneration(list, nullptr, nullptr), BreedResult::kBred);
    }
  }
  static void TearDownTestSuite() { archive_.reset(); }

  static double DistanceFromNorm(const Individual& r) {
    double sum = 0.0;
    for (int k = 0; k < kFacePointCount; ++k) {
      sum += std::hypot(r.face.relative[k].x - norm_.face[k].x,
                        r.face.relative[k].y - norm_.face[k].y);
    }
    return sum;
  }

  static constexpr int kBredGenerations = 6;
  static inline std::unique_ptr<GenerationArchive> archive_;
  static inline NormFace norm_;
  FaceChecker checker_;
};

TEST_F(ExaggerationTest, HundredPercentIsTheRecordItselfAndZeroIsTheNorm) {
  const Individual& face = archive_->At(3, 5);
  Individual same;
  const ExaggerationResult r = ExaggerateWhole(face, norm_, 100, checker_, same);
  EXPECT_EQ(r.percent, 100);
  EXPECT_EQ(std::memcmp(&same.face, &face.face, sizeof face.face), 0);
  EXPECT_EQ(std::memcmp(&same.hair, &face.hair, sizeof face.hair), 0);

  Individual norm;
  Exaggerate(face, norm_, 0, true, norm);
  for (int k = 0; k < kFacePointCount; ++k) {
    if (!IsDrawnFacePoint(k)) continue;  // only feed ordering tests: left as bred
    EXPECT_EQ(norm.face.relative[k].x, norm_.face[k].x) << k;
    EXPECT_EQ(norm.face.relative[k].y, norm_.face[k].y) << k;
  }
  EXPECT_EQ(std::memcmp(norm.face.flags, face.face.flags, sizeof face.face.flags), 0);
  EXPECT_EQ(
      std::memcmp(norm.hair.haegiwa.flags, face.hair.haegiwa.flags, sizeof face.hair.haegiwa.flags),
      0);
  // Widths and sampling axes of hair elements are parameters, not positions: never moved.
  for (int j : kWidthEntries) {
    EXPECT_EQ(norm.hair.kamiyouso.relative[j].x, face.hair.kamiyouso.relative[j].x) << j;
  }
}

TEST_F(ExaggerationTest, DistanceFromTheNormGrowsWithTheFactor) {
  for (int p : {0, 11, 23}) {
    const Individual& face = archive_->At(0, p);
    double previous = -1.0;
    for (int percent : {0, 50, 100, 150, 200, 300}) {
      Individual moved;
      Exaggerate(face, norm_, percent, true, moved);
      const double d = DistanceFromNorm(moved);
      EXPECT_GT(d, previous) << "face " << p << " at " << percent << " %";
      previous = d;
    }
  }
}

// Over starting and bred faces, at strengths below and above 100: the strength used never
// goes past the requested one, and the face used adds no failing group test and no defect.
TEST_F(ExaggerationTest, StrongestWholeFactorNeverBreaksTheFace) {
  int reduced = 0;
  int cases = 0;
  for (int g : {0, 2, kBredGenerations}) {
    for (int p = 0; p < kPageSize; p += 5) {
      const Individual& face = archive_->At(g, p);
      const FaceCheck bred = checker_.Check(face);
      for (int requested : {30, 200, 300}) {
        Individual used;
        const ExaggerationResult r = ExaggerateWhole(face, norm_, requested, checker_, used);
        ++cases;
        SCOPED_TRACE(::testing::Message() << "record " << g << ":" << p << " at " << requested);
        if (requested > 100) {
          EXPECT_GE(r.percent, 100);
          EXPECT_LE(r.percent, requested);
        } else {
          EXPECT_GE(r.percent, requested);
          EXPECT_LE(r.percent, 100);
        }
        if (r.percent != requested) ++reduced;
        for (int t = 1; t <= kFaceGroupCount; ++t) {
          if (FaceGroupTestHolds(t, face.face.relative)) {
            EXPECT_TRUE(FaceGroupTestHolds(t, used.face.relative)) << "face group " << t;
          }
        }
        for (int t = 1; t <= kHaegiwaGroupCount; ++t) {
          if (HaegiwaGroupTestHolds(t, face.hair.haegiwa.relative)) {
            EXPECT_TRUE(HaegiwaGroupTestHolds(t, used.hair.haegiwa.relative)) << "hair group " << t;
          }
        }
        const FaceCheck now = checker_.Check(used);
        const std::uint32_t added =
            now.defects & ~bred.defects & ~(1u << static_cast<int>(FaceDefect::kProportionsOff));
        EXPECT_EQ(added, 0u);
        // The face used is the one the result describes.
        Individual again;
        EXPECT_EQ(ExaggerateKeepingOrder(face, norm_, r.percent, r.hairFollows, again),
                  r.groupsKept);
        EXPECT_EQ(std::memcmp(&again.face, &used.face, sizeof used.face), 0);
      }
    }
  }
  // The fallback is exercised: 300 % breaks some faces, and most strong requests still move.
  EXPECT_GT(reduced, 0);
  EXPECT_LT(reduced, cases);
}

// A brow whose middle points sit closer along x than the norm's: at 200 % its order still holds
// by half a unit, and the curve through points that nearly meet would swing out in loops. The
// brow is given back as bred; the rest of the face still moves.
TEST_F(ExaggerationTest, AnOrderHoldingByAHairIsGivenBackBeforeItsCurveSwingsOut) {
  Individual face = archive_->At(0, 5);
  Point* v = face.face.relative;
  const double normGap = norm_.face[29].x - norm_.face[30].x;
  v[29].x = v[30].x + (normGap + 0.5) / 2;  // 200 %: 2 (gap) - normGap = 0.5
  ASSERT_TRUE(FaceGroupTestHolds(8, v));
  Individual plain;
  Exaggerate(face, norm_, 200, true, plain);
  ASSERT_TRUE(FaceGroupTestHolds(8, plain.face.relative));
  ASSERT_NEAR(plain.face.relative[29].x - plain.face.relative[30].x, 0.5, 1e-9);

  Individual kept;
  EXPECT_GE(ExaggerateKeepingOrder(face, norm_, 200, true, kept), 1);
  for (int k : {28, 29, 30, 31}) {
    EXPECT_EQ(kept.face.relative[k].x, v[k].x) << k;
    EXPECT_EQ(kept.face.relative[k].y, v[k].y) << k;
  }
  EXPECT_NE(kept.face.relative[79].x, v[79].x);  // the mouth's width is still exaggerated
  // Below 100 the gap lies between the face's and the norm's: nothing is given back for it.
  Individual weaker;
  EXPECT_EQ(ExaggerateKeepingOrder(face, norm_, 50, true, weaker), 0);
}

TEST_F(ExaggerationTest, RequestsBeyondTheRangeAreClamped) {
  const Individual& face = archive_->At(0, 4);
  Individual used;
  EXPECT_LE(ExaggerateWhole(face, norm_, 1000, checker_, used).percent, kExaggerationMax);
  EXPECT_GE(ExaggerateWhole(face, norm_, -50, checker_, used).percent, kExaggerationMin);
}

}  // namespace

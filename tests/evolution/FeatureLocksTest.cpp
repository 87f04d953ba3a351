// Feature locks: a locked region is the same in every bred child, breeding without locks is
// untouched, and a lock never leaves a child that fails an ordering test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FeatureLocks.h"
#include "MutationGroups.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

bool SamePoints(const Point* a, const Point* b, int first, int last) {
  return std::memcmp(a + first, b + first, (last - first + 1) * sizeof(Point)) == 0;
}

// Breeds `generations` steps from face (g, 3) of each newest generation, applying the locks after
// each step as a run does.
void BreedLocked(GenerationArchive& archive, const FeatureLocks& locks, int generations,
                 LockResult* total = nullptr) {
  for (int g = 0; g < generations; ++g) {
    ASSERT_EQ(archive.BreedNextGeneration(SelectionOf({{g, 3}, {g, 8}}), nullptr, nullptr),
              BreedResult::kBred);
    const LockResult r = ApplyFeatureLocks(locks, archive, g + 1);
    if (total != nullptr) {
      total->childrenChanged += r.childrenChanged;
      total->groupsKept += r.groupsKept;
    }
  }
}

TEST(FeatureLocks, LockedEyesAndBrowsAreTheSameInEveryChildAndTheRestStillVaries) {
  auto archive = MakeOrdinaryArchive();
  SetRandomState(1);
  FeatureLocks locks;
  const RecordAddress chosen{0, 5};
  locks.Lock(FaceRegion::kEyes, chosen);
  locks.Lock(FaceRegion::kBrows, chosen);
  locks.Lock(FaceRegion::kHairline, chosen);
  LockResult total;
  BreedLocked(*archive, locks, 8, &total);
  EXPECT_EQ(total.childrenChanged, 8 * kPopulationSize);
  const Individual& source = archive->At(chosen);
  int mouthsDiffering = 0;
  for (int g = 1; g <= 8; ++g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      const Individual& child = archive->At(g, p);
      SCOPED_TRACE(::testing::Message() << "child " << g << ":" << p);
      EXPECT_TRUE(SamePoints(child.face.relative, source.face.relative, 0, 41));
      EXPECT_EQ(std::memcmp(child.face.flags, source.face.flags, 24 * sizeof(int)), 0);
      EXPECT_TRUE(SamePoints(child.hair.haegiwa.relative, source.hair.haegiwa.relative, 0,
                             kHaegiwaPointCount - 1));
      for (int t = 1; t <= kFaceGroupCount; ++t) {
        EXPECT_TRUE(FaceGroupTestHolds(t, child.face.relative)) << "group " << t;
      }
      for (int t = 1; t <= kHaegiwaGroupCount; ++t) {
        EXPECT_TRUE(HaegiwaGroupTestHolds(t, child.hair.haegiwa.relative)) << "hair group " << t;
      }
      if (!SamePoints(child.face.relative, source.face.relative, 61, 90)) ++mouthsDiffering;
      // The lineage says which regions came from where.
      const RecordLineage& l = archive->Lineage(g, p);
      EXPECT_EQ(l.lockedRegions, (1u << static_cast<int>(FaceRegion::kEyes)) |
                                     (1u << static_cast<int>(FaceRegion::kBrows)) |
                                     (1u << static_cast<int>(FaceRegion::kHairline)));
      EXPECT_EQ(l.lockedFrom[static_cast<int>(FaceRegion::kBrows)].position, chosen.position);
    }
  }
  EXPECT_GT(mouthsDiffering, 0);
  // 0:5 was never marked: it is in a child's family through its locked regions only.
  auto family = std::make_unique<Family>();
  FindFamily(*archive, {8, 20}, *family);
  EXPECT_TRUE(family->member[0][5]);
  EXPECT_FALSE(family->member[0][6]);
}

TEST(FeatureLocks, WithoutLocksOrWithALockOfAFaceNotYetBredNothingChanges) {
  auto locked = MakeOrdinaryArchive();
  auto plain = MakeOrdinaryArchive();
  FeatureLocks none;
  FeatureLocks future;
  future.Lock(FaceRegion::kMouth, {5, 0});  // generation 5 does not exist before step 5
  SetRandomState(7);
  BreedLocked(*plain, none, 3);
  SetRandomState(7);
  LockResult r;
  BreedLocked(*locked, future, 3, &r);
  EXPECT_EQ(r.childrenChanged, 0);
  for (int p = 0; p < kPopulationSize; ++p) {
    EXPECT_EQ(locked->Lineage(3, p).lockedRegions, 0);
    EXPECT_EQ(std::memcmp(&locked->At(3, p).face, &plain->At(3, p).face, sizeof(FaceFeatures)), 0);
  }
}

// A lock whose region meets another region in an ordering test (the mouth's top against the
// philtrum) keeps the child's own values for that group, and says so.
TEST(FeatureLocks, ATestSpanningRegionsKeepsTheChildsOwnGroup) {
  auto archive = MakeOrdinaryArchive();
  // Face 0:2 gets an upper lip drawn up past the philtrum line: its top (65) above 122.
  Individual& odd = archive->At(0, 2);
  odd.face.relative[65].y = -1000;
  ASSERT_FALSE(FaceGroupTestHolds(32, odd.face.relative));
  FeatureLocks locks;
  locks.Lock(FaceRegion::kMouth, {0, 2});
  SetRandomState(3);
  LockResult r;
  BreedLocked(*archive, locks, 2, &r);
  EXPECT_GT(r.groupsKept, 0);
  for (int p = 0; p < kPopulationSize; ++p) {
    for (int t = 1; t <= kFaceGroupCount; ++t) {
      EXPECT_TRUE(FaceGroupTestHolds(t, archive->At(2, p).face.relative)) << p << " group " << t;
    }
  }
}

TEST(FeatureLocks, RegionNamesReadBack) {
  for (int r = 0; r < kFaceRegionCount; ++r) {
    FaceRegion back{};
    ASSERT_TRUE(FaceRegionNamed(FaceRegionName(static_cast<FaceRegion>(r)), back));
    EXPECT_EQ(static_cast<int>(back), r);
  }
  FaceRegion none{};
  EXPECT_FALSE(FaceRegionNamed("ears", none));
}

}  // namespace

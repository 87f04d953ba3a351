// The archive's lineage of each record matches what breeding did: elites are copies of the
// marked faces, crossovers name three marked parents and the hair parent their hairline came
// from, and the guard's re-breeds and copies are told as such.
#include <gtest/gtest.h>

#include <cstring>

#include "FaceChecker.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

bool Marked(const SelectionList& list, RecordAddress a) {
  return list.Find(a.generation, a.position) >= 0;
}

TEST(RecordLineage, TellsHowEachChildOfAScriptedRunWasMade) {
  auto archive = MakeOrdinaryArchive();
  SetRandomState(11);
  const SelectionList steps[] = {SelectionOf({{0, 3}, {0, 8}}),
                                 SelectionOf({{1, 2}, {0, 5}, {1, 9}, {1, 0}}),
                                 SelectionOf({{2, 4}})};
  int unmutatedHair = 0;
  int pureCrossovers = 0;
  for (const SelectionList& list : steps) {
    ASSERT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kBred);
    const int g = archive->GenerationCounter();
    for (int p = 0; p < kPopulationSize; ++p) {
      SCOPED_TRACE(::testing::Message() << "record " << g << ":" << p);
      const RecordLineage& l = archive->Lineage(g, p);
      const Individual& child = archive->At(g, p);
      if (p < list.count) {  // up to five marked faces come first, unchanged
        ASSERT_EQ(l.origin, RecordOrigin::kEliteCopy);
        ASSERT_EQ(l.parentCount, 1);
        EXPECT_EQ(l.parents[0].generation, list.generation[p]);
        EXPECT_EQ(l.parents[0].position, list.position[p]);
        EXPECT_EQ(std::memcmp(&child.face, &archive->At(l.parents[0]).face, sizeof child.face), 0);
        EXPECT_EQ(std::memcmp(&child.hair, &archive->At(l.hairFrom).hair, sizeof child.hair), 0);
        continue;
      }
      ASSERT_EQ(l.origin, RecordOrigin::kCrossover);
      ASSERT_EQ(l.parentCount, 3);
      for (const RecordAddress& parent : l.parents) EXPECT_TRUE(Marked(list, parent));
      EXPECT_TRUE(Marked(list, l.hairFrom));
      EXPECT_TRUE(Marked(list, l.hairFlagsFrom));
      EXPECT_EQ(l.guardRebreeds, 0);
      // Unmutated, the hairline's flags are one parent's, the one named.
      if ((l.mutations & kHairlineFlagsMutated) == 0) {
        EXPECT_EQ(
            std::memcmp(child.hair.haegiwa.flags, archive->At(l.hairFlagsFrom).hair.haegiwa.flags,
                        sizeof child.hair.haegiwa.flags),
            0);
      }
      // Without mutations every point and flag is one of the three parents' (168, 169 are
      // placed from 166, so they are the base parent's shape, not its points).
      if ((l.mutations & kFacePointsMutated) == 0) {
        ++pureCrossovers;
        for (int k = 0; k < kFacePointCount; ++k) {
          const Point& own = child.face.relative[k];
          if (k == 168 || k == 169 || (own.x == 0 && own.y == 0)) continue;  // 0: not carried
          bool fromParent = false;
          for (const RecordAddress& parent : l.parents) {
            const Point& q = archive->At(parent).face.relative[k];
            fromParent =
                fromParent || (q.x == child.face.relative[k].x && q.y == child.face.relative[k].y);
          }
          EXPECT_TRUE(fromParent) << "face point " << k;
        }
        for (int f = 0; f < kFaceFlagCount; ++f) {
          bool fromParent = false;
          for (const RecordAddress& parent : l.parents) {
            fromParent = fromParent || archive->At(parent).face.flags[f] == child.face.flags[f];
          }
          EXPECT_TRUE(fromParent) << "face flag " << f;
        }
      }
      // Without a hairline mutation, the hairline's carried points are the hair parent's.
      if ((l.mutations & kHairlinePointsMutated) == 0) {
        ++unmutatedHair;
        const Point* from = archive->At(l.hairFrom).hair.haegiwa.relative;
        for (int j = 0; j < kHaegiwaPointCount; ++j) {
          if (!InHaegiwaCopiedRange(j)) continue;
          EXPECT_EQ(child.hair.haegiwa.relative[j].x, from[j].x) << "haegiwa " << j;
          EXPECT_EQ(child.hair.haegiwa.relative[j].y, from[j].y) << "haegiwa " << j;
        }
      }
    }
  }
  EXPECT_GT(unmutatedHair, 0);  // the hairline check above ran
  EXPECT_GT(pureCrossovers, 0);
  EXPECT_EQ(archive->Lineage(0, 7).origin, RecordOrigin::kStartingFace);
}

TEST(RecordLineage, TheGuardsRebreedsAndCopiesAreTold) {
  auto archive = MakeOrdinaryArchive();
  FaceChecker checker;
  // Face 4's eyes sit beside its head: children taking its eye group are broken.
  archive->At(0, 4).face.relative[9].x = -95;
  archive->SetBreedingGuard(&checker);
  SetRandomState(7);
  ASSERT_EQ(archive->BreedNextGeneration(SelectionOf({{0, 4}, {0, 7}}), {}, {}),
            BreedResult::kBred);
  int rebred = 0;
  for (int p = 2; p < kPopulationSize; ++p) {
    const RecordLineage& l = archive->Lineage(1, p);
    rebred += l.guardRebreeds > 0;
    // A copy the guard fell back to is of the whole one of the two.
    if (l.origin == RecordOrigin::kMarkedCopy) {
      EXPECT_EQ(l.parents[0].position, 7);
    }
  }
  EXPECT_GT(rebred, 0);
}

}  // namespace

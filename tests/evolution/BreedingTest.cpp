// The breeding step on small fixtures: elites, parents, the mutation schedule, older parents
// and the generation limit.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Breeder.h"
#include "MessageWords.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

// The comparison is byte for byte, so it also sees padding and the sign of a zero. That suits
// copied records, which must match their source completely.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Exact comparison without tolerance: a crossover copies coordinates, so a point that is merely
// close did not come from that candidate.
bool SamePoint(Point a, Point b) {
  return a.x == b.x && a.y == b.y;
}

// True if every value of the child's face and hairline could have come from a crossover of the
// candidates: each feature point from one of them (zero-list points 0), each face flag from one,
// the hairline points from one and all haegiwa flags from one.
bool IsPureCrossover(const Individual& child, const std::vector<const Individual*>& candidates) {
  // Every point is looked up on its own. x and y must come from the same candidate, but
  // neighbouring points may come from different ones, so this does not prove that a feature group
  // stayed together.
  for (int k = 0; k < kFacePointCount; ++k) {
    const Point c = child.face.relative[k];
    // A zero-list point must be 0 whatever the candidates hold there, so they are not consulted.
    if (InFaceZeroList(k)) {
      if (!SamePoint(c, {})) return false;
      continue;
    }
    bool found = false;
    for (const Individual* p : candidates) found = found || SamePoint(c, p->face.relative[k]);
    if (!found) return false;
  }
  for (int f = 0; f < kFaceFlagCount; ++f) {
    bool found = false;
    for (const Individual* p : candidates) found = found || child.face.flags[f] == p->face.flags[f];
    if (!found) return false;
  }
  // Points and flags are matched separately: a child with its hairline points from one candidate
  // and its haegiwa flags from another still passes. With no match for either, the result is
  // false.
  bool hairline = false;
  bool hairFlags = false;
  for (const Individual* p : candidates) {
    bool same = true;
    for (int j = 0; j < kHaegiwaPointCount; ++j) {
      // Points outside the copied range are expected to be 0 in the child, even where the
      // candidate has a value.
      const Point expected = InHaegiwaCopiedRange(j) ? p->hair.haegiwa.relative[j] : Point{};
      same = same && SamePoint(child.hair.haegiwa.relative[j], expected);
    }
    hairline = hairline || same;
    hairFlags = hairFlags || SameBytes(child.hair.haegiwa.flags, p->hair.haegiwa.flags);
  }
  return hairline && hairFlags;
}

bool KamiyousoIsZero(const Individual& r) {
  return SameBytes(r.hair.kamiyouso, KamiyousoData{});
}

// Distinct tags (multiples of 1/8, so sums stay exact) and flags for the selected individuals.
void TagSelected(GenerationArchive& archive, const SelectionList& list) {
  // The first entry gets 0.125 and flag 1, the second 0.25 and flag 2, and so on. Flags start at
  // 1, so a 0 maps to -1 in SourceOfFlag and names no selected individual.
  for (int i = 0; i < list.count; ++i) {
    Tag(archive.At(list.generation[i], list.position[i]), 0.125 * (i + 1), i + 1);
  }
}

// The selected individual whose tag a child's face flag or haegiwa flag carries.
int SourceOfFlag(int flag) {
  return flag - 1;
}

// Holds pointers into the archive in list order, not copies. The archive must outlive them, and
// the tests read the parents through them after the breeding step.
std::vector<const Individual*> Selected(const GenerationArchive& archive, const SelectionList& l) {
  std::vector<const Individual*> v;
  for (int i = 0; i < l.count; ++i) v.push_back(&archive.At(l.generation[i], l.position[i]));
  return v;
}

}  // namespace

TEST(BreedingSchedule, PureCrossoversFollowTheElitesOnlyWithTwoOrMoreSelected) {
  struct Case {
    int n, elites, slot;
    bool mutate;
    double facePoints, faceFlags, haegiwaPoints, haegiwaFlags;
  };
  // With two or more selected, the seven slots after the elites are not mutated: 2 elites give
  // slots 2 to 8 and mutation from 9, 5 elites give slots 5 to 11 and mutation from 12. With one
  // selected, mutation starts at slot 1, right after the copy. The rows sit on both sides of each
  // border and at the last slot.
  const Case cases[] = {
      {1, 1, 1, true, 0.8, 0.2, 0.8, 0.2},
      {1, 1, kPopulationSize - 1, true, 0.8, 0.2, 0.8, 0.2},
      {2, 2, 8, false, 0, 0, 0, 0},
      {2, 2, 9, true, 0.3, 0.05, 1.0, 0.01},
      {5, 5, 11, false, 0, 0, 0, 0},
      {5, 5, 12, true, 0.3, 0.05, 1.0, 0.01},
      {kPopulationSize, 5, 11, false, 0, 0, 0, 0},
      {kPopulationSize, 5, kPopulationSize - 1, true, 0.3, 0.05, 1.0, 0.01},
  };
  for (const Case& c : cases) {
    const MutationStrength m = MutationScheduleFor(c.n, c.elites, c.slot);
    EXPECT_EQ(m.mutate, c.mutate) << c.n << " " << c.slot;
    // Strengths mean nothing for a slot that is not mutated, so the zeros in those rows are
    // placeholders and are not compared.
    if (!c.mutate) continue;
    EXPECT_EQ(m.facePoints, c.facePoints);
    EXPECT_EQ(m.faceFlags, c.faceFlags);
    EXPECT_EQ(m.haegiwaPoints, c.haegiwaPoints);
    EXPECT_EQ(m.haegiwaFlags, c.haegiwaFlags);
  }
}

TEST(Breeding, OneSelectedGivesACopyAndStrongMutationsWithoutHairElements) {
  auto archive = MakeOrdinaryArchive();
  Individual& parent = archive->At(0, 4);
  // The parent gets non-zero kamiyouso values, so zeros in the children show that these were
  // cleared and not just inherited. Slot 0 must still carry them, as the comparison of the whole
  // hair block checks.
  parent.hair.kamiyouso.relative[3] = {1.5, -2};
  parent.hair.kamiyouso.flags[0] = 1;
  SetRandomState(1);
  ASSERT_EQ(archive->BreedNextGeneration(SelectionOf({{0, 4}}), {}, {}), BreedResult::kBred);
  ASSERT_EQ(archive->GenerationCounter(), 1);

  EXPECT_TRUE(SameBytes(archive->At(1, 0).face, parent.face));
  EXPECT_TRUE(SameBytes(archive->At(1, 0).hair, parent.hair));
  int changedFlags = 0;
  for (int i = 1; i < kPopulationSize; ++i) {
    const Individual& child = archive->At(1, i);
    EXPECT_TRUE(KamiyousoIsZero(child)) << i;
    // With the parent as the only candidate, this fails for a child that kept every face and
    // haegiwa value, so each child must differ somewhere.
    EXPECT_FALSE(IsPureCrossover(child, {&parent})) << i;
    for (int k = 0; k < kFacePointCount; ++k) {
      if (InFaceZeroList(k)) {
        EXPECT_TRUE(SamePoint(child.face.relative[k], {})) << k;
      }
    }
    for (int f = 0; f < kFaceFlagCount; ++f)
      changedFlags += child.face.flags[f] != parent.face.flags[f];
  }
  // Face flags are redrawn with probability 0.2 here (0.05 with more selected): several changes
  // per child on average, where the weak rate would give one or two.
  EXPECT_GT(changedFlags / 47.0, 4.0);
}

TEST(Breeding, TwoSelectedGiveBothAsElitesThenSevenPureCrossovers) {
  auto archive = MakeOrdinaryArchive();
  const SelectionList list = SelectionOf({{0, 2}, {0, 9}});
  TagSelected(*archive, list);
  const auto parents = Selected(*archive, list);
  SetRandomState(7);
  ASSERT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kBred);

  EXPECT_TRUE(SameBytes(archive->At(1, 0).face, parents[0]->face));
  EXPECT_TRUE(SameBytes(archive->At(1, 1).hair, parents[1]->hair));
  for (int i = 2; i < kPopulationSize; ++i) {
    const Individual& child = archive->At(1, i);
    // The equality works both ways: slots 2 to 8 must be pure, and from slot 9 on each child must
    // hold at least one value that neither parent has.
    EXPECT_EQ(IsPureCrossover(child, parents), i <= 8) << i;
    if (i > 8) continue;
    // Flag 1 maps to source 0 and flag 2 to source 1, so the set equals {0, 1} only if both
    // parents gave at least one face flag. This rests on the draws that follow from the fixed
    // seed.
    std::set<int> sources;
    for (int f : child.face.flags) sources.insert(SourceOfFlag(f));
    EXPECT_EQ(sources, (std::set<int>{0, 1})) << "slot " << i << " draws from both parents";
  }
}

TEST(Breeding, FiveSelectedKeepListOrderAndMutateFromSlotTwelve) {
  auto archive = MakeOrdinaryArchive();
  // The positions are deliberately unsorted: elites sorted by position would put face 0 first
  // instead of face 20 and fail the slot checks below.
  const SelectionList list = SelectionOf({{0, 20}, {0, 3}, {0, 11}, {0, 0}, {0, 17}});
  TagSelected(*archive, list);
  const auto parents = Selected(*archive, list);
  SetRandomState(99);
  ASSERT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kBred);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(SameBytes(archive->At(1, i).face, parents[i]->face)) << i;
    EXPECT_TRUE(SameBytes(archive->At(1, i).hair, parents[i]->hair)) << i;
  }
  for (int i = 5; i < kPopulationSize; ++i) {
    EXPECT_EQ(IsPureCrossover(archive->At(1, i), parents), i <= 11) << i;
  }
}

TEST(Breeding, SixOrMoreSelectedDrawFiveDistinctElitesAndThreeDistinctParents) {
  // Collected over all seeds, because a single run could by chance draw the same individual for
  // face and hair in all five slots.
  bool faceAndHairElitesDiffered = false;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    auto archive = MakeOrdinaryArchive();
    const SelectionList list =
        SelectionOf({{0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 8}, {0, 13}, {0, 21}, {0, 23}});
    TagSelected(*archive, list);
    const auto selected = Selected(*archive, list);
    SetRandomState(seed);
    ASSERT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kBred);

    std::set<int> faceElites, hairElites;
    for (int i = 0; i < 5; ++i) {
      const Individual& child = archive->At(1, i);
      // One flag is enough to name the source; the byte comparison below then proves that the
      // whole face, and likewise the whole hair block, came from that individual.
      const int faceSource = SourceOfFlag(child.face.flags[0]);
      const int hairSource = SourceOfFlag(child.hair.haegiwa.flags[0]);
      EXPECT_TRUE(SameBytes(child.face, selected[faceSource]->face));
      EXPECT_TRUE(SameBytes(child.hair, selected[hairSource]->hair));
      faceElites.insert(faceSource);
      hairElites.insert(hairSource);
      faceAndHairElitesDiffered = faceAndHairElitesDiffered || faceSource != hairSource;
    }
    // Five inserts leave five entries only if no individual was drawn twice. Face and hair are
    // counted apart, since each has its own draw.
    EXPECT_EQ(faceElites.size(), 5u);
    EXPECT_EQ(hairElites.size(), 5u);

    for (int i = 5; i <= 11; ++i) {
      const Individual& child = archive->At(1, i);
      // Checked first, so that every flag read below is known to be the tag of a selected
      // individual.
      ASSERT_TRUE(IsPureCrossover(child, selected)) << i;
      std::set<int> faceSources;
      for (int f : child.face.flags) faceSources.insert(SourceOfFlag(f));
      EXPECT_EQ(faceSources.size(), 3u) << "slot " << i;
      // The hairline comes from the parent that gave the neck points 158..160 and 162..164.
      const double neckTag = child.face.relative[158].x - OrdinaryFace(0).face.relative[158].x;
      // Adding 0.5 before the cut rounds to the nearest tag. A difference of 0.375 gives 3.5, cut
      // to 3, less 1 is index 2, the third selected individual.
      const int hairParent = static_cast<int>(neckTag / 0.125 + 0.5) - 1;
      // An untagged neck gives a difference of 0 and so index -1, which must stop the test before
      // it is used on the vector.
      ASSERT_GE(hairParent, 0);
      EXPECT_TRUE(SamePoint(child.hair.haegiwa.relative[7],
                            selected[hairParent]->hair.haegiwa.relative[7]));
    }
  }
  EXPECT_TRUE(faceAndHairElitesDiffered);
}

TEST(Breeding, AParentFromAnOlderGenerationIsUsedLikeANewOne) {
  auto archive = MakeOrdinaryArchive();
  SetRandomState(3);
  ASSERT_EQ(archive->BreedNextGeneration(SelectionOf({{0, 1}, {0, 2}}), {}, {}),
            BreedResult::kBred);
  // The second step mixes a child from the first step with a face from generation 0, so it depends
  // on the first having made generation 1.
  ASSERT_EQ(archive->BreedNextGeneration(SelectionOf({{1, 12}, {0, 7}}), {}, {}),
            BreedResult::kBred);
  EXPECT_TRUE(SameBytes(archive->At(2, 0).face, archive->At(1, 12).face));
  EXPECT_TRUE(SameBytes(archive->At(2, 1).face, archive->At(0, 7).face));
  EXPECT_TRUE(SameBytes(archive->At(2, 1).hair, archive->At(0, 7).hair));
  // Slot 5 lies among the unmutated slots 2 to 8 that follow two elites, so it must be made up
  // from these two parents alone.
  EXPECT_TRUE(IsPureCrossover(archive->At(2, 5), {&archive->At(1, 12), &archive->At(0, 7)}));
}

TEST(Breeding, GenerationLimitAt97And98And99) {
  struct Case {
    int counter;
    BreedResult result;
    int notices, errors, counterAfter;
  };
  // From 97 the step is silent, from 98 it breeds the last generation with one notice, and from 99
  // it is refused with one error and the counter stays.
  const Case cases[] = {{97, BreedResult::kBred, 0, 0, 98},
                        {98, BreedResult::kBred, 1, 0, 99},
                        {99, BreedResult::kGenerationLimit, 0, 1, 99}};
  for (const Case& c : cases) {
    auto archive = MakeOrdinaryArchive();
    // The counter is set directly instead of breeding up to it, so the generation it names needs a
    // real face for the selection to point at.
    archive->At(c.counter, 0) = archive->At(0, 0);
    archive->SetGenerationCounter(c.counter);
    std::vector<std::string> notices, errors;
    int counterWhenNoticeShown = -1;
    const MessageFn notice = [&](const Message& text) {
      notices.push_back(Words(text));
      // Reads the counter while the message is being shown, which tells a notice before the step
      // from one after it. -1 means it was never shown.
      counterWhenNoticeShown = archive->GenerationCounter();
    };
    const MessageFn error = [&](const Message& text) { errors.push_back(Words(text)); };
    SetRandomState(1);
    EXPECT_EQ(archive->BreedNextGeneration(SelectionOf({{c.counter, 0}}), error, notice), c.result);
    EXPECT_EQ(archive->GenerationCounter(), c.counterAfter);
    // These stop the test on a wrong count, so that the first text is not read from an empty
    // vector.
    ASSERT_EQ(static_cast<int>(notices.size()), c.notices) << c.counter;
    ASSERT_EQ(static_cast<int>(errors.size()), c.errors) << c.counter;
    if (c.notices) {
      EXPECT_EQ(notices[0], "これが最後の世代です");
      EXPECT_EQ(counterWhenNoticeShown, 98);  // shown before the step breeds
    }
    if (c.errors) {
      EXPECT_EQ(errors[0], "許容された世代数を超えました");
      EXPECT_EQ(RandomState(), 1u);  // refused before any draw
    }
  }
}

TEST(Breeding, ListsThatNameNoRecordOrRepeatAnEntryAreRefusedBeforeAnyDraw) {
  auto archive = MakeOrdinaryArchive();
  // In order: an empty list, a generation not yet bred, a position one past the end, the same
  // entry twice, and a negative position.
  const SelectionList cases[] = {SelectionOf({}), SelectionOf({{1, 0}}),
                                 SelectionOf({{0, kPopulationSize}}), SelectionOf({{0, 3}, {0, 3}}),
                                 SelectionOf({{0, -1}})};
  for (const SelectionList& list : cases) {
    // The state is set anew for each list, so a draw made for one of them shows up as a value
    // other than 5. The archive is shared, since a refusal must leave the counter at 0.
    SetRandomState(5);
    EXPECT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kRefused);
    EXPECT_EQ(archive->GenerationCounter(), 0);
    EXPECT_EQ(RandomState(), 5u);
  }
}

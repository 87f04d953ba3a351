// "Keep faces natural": with the guard on, broken children are bred again or replaced by a
// whole marked face; with it off, breeding is what it always was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "Breeder.h"
#include "FaceChecker.h"
#include "ParallelChecks.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

bool SameGeneration(const GenerationArchive& a, const GenerationArchive& b, int g) {
  for (int p = 0; p < kPopulationSize; ++p) {
    if (std::memcmp(&a.At(g, p).face, &b.At(g, p).face, sizeof(FaceFeatures)) != 0 ||
        std::memcmp(&a.At(g, p).hair, &b.At(g, p).hair, sizeof(HairBlock)) != 0) {
      return false;
    }
  }
  return true;
}

class BreedingGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    archive_ = MakeOrdinaryArchive();
    // Face 4's eyes sit beside its head: every child that takes its eye group is broken.
    archive_->At(0, 4).face.relative[9].x = -95;
    ASSERT_FALSE(checker_.Check(archive_->At(0, 4)).Whole());
    ASSERT_TRUE(checker_.Check(archive_->At(0, 7)).Whole());
  }
  FaceChecker checker_;
  std::unique_ptr<GenerationArchive> archive_;
};

TEST_F(BreedingGuard, EveryBredChildIsWholeWhenAWholeFaceIsMarked) {
  archive_->SetBreedingGuard(&checker_);
  SetRandomState(7);
  for (const SelectionList& list : {SelectionOf({{0, 4}, {0, 7}}), SelectionOf({{1, 3}, {0, 4}})}) {
    ASSERT_EQ(archive_->BreedNextGeneration(list, {}, {}), BreedResult::kBred);
    const int g = archive_->GenerationCounter();
    // The marked faces come first, unchanged, broken or not; every other slot is whole.
    for (int p = list.count; p < kPopulationSize; ++p) {
      EXPECT_TRUE(checker_.Check(archive_->At(g, p)).Whole()) << g << ":" << p;
    }
  }
}

TEST_F(BreedingGuard, OnlyBrokenFacesMarkedKeepsTheLastTries) {
  archive_->SetBreedingGuard(&checker_);
  SetRandomState(3);
  ASSERT_EQ(archive_->BreedNextGeneration(SelectionOf({{0, 4}}), {}, {}), BreedResult::kBred);
  // Nothing whole to copy: the slots keep bred children (the guard gives up, bounded).
  int broken = 0;
  for (int p = 1; p < kPopulationSize; ++p) broken += !checker_.Check(archive_->At(1, p)).Whole();
  EXPECT_GT(broken, 40);
}

TEST_F(BreedingGuard, OffBreedsExactlyAsWithoutIt) {
  auto plain = MakeOrdinaryArchive();
  plain->At(0, 4).face.relative[9].x = -95;
  const SelectionList list = SelectionOf({{0, 4}, {0, 7}, {0, 9}});
  SetRandomState(11);
  plain->BreedNextGeneration(list, {}, {});
  const std::uint32_t after = RandomState();

  archive_->SetBreedingGuard(&checker_);
  archive_->SetBreedingGuard(nullptr);
  SetRandomState(11);
  archive_->BreedNextGeneration(list, {}, {});
  EXPECT_TRUE(SameGeneration(*plain, *archive_, 1));
  EXPECT_EQ(RandomState(), after);

  // On, the same step draws more and replaces the broken children.
  auto guarded = MakeOrdinaryArchive();
  guarded->At(0, 4).face.relative[9].x = -95;
  guarded->SetBreedingGuard(&checker_);
  SetRandomState(11);
  guarded->BreedNextGeneration(list, {}, {});
  EXPECT_NE(RandomState(), after);
  EXPECT_FALSE(SameGeneration(*plain, *guarded, 1));
}

}  // namespace

// The first checks of a generation are shared out over helper threads: each verdict is the
// one the guard's own checker gives, with its norm and limits, and every check is counted.
TEST_F(BreedingGuard, SharedChecksGiveTheGuardCheckersVerdicts) {
  // Children of a broken and a whole face, unguarded: some whole, some broken.
  SetRandomState(5);
  ASSERT_EQ(archive_->BreedNextGeneration(SelectionOf({{0, 4}, {0, 7}}), {}, {}),
            BreedResult::kBred);
  const Individual* list[kPopulationSize];
  for (int p = 0; p < kPopulationSize; ++p) list[p] = &archive_->At(1, p);
  for (bool tight : {false, true}) {
    FaceChecker checker;
    FaceChecker alone;
    if (tight) {
      checker.limits.minHullRatio = alone.limits.minHullRatio = 0.99;
      checker.span.Learn(&archive_->At(0, 7), 1);
      alone.span.Learn(&archive_->At(0, 7), 1);
    }
    bool shared[kPopulationSize] = {};
    CheckEachWhole(checker, list, kPopulationSize, Breeder::kGuardCellSize, shared);
    int whole = 0;
    for (int p = 0; p < kPopulationSize; ++p) {
      EXPECT_EQ(shared[p], alone.IsWhole(*list[p], Breeder::kGuardCellSize)) << p;
      whole += shared[p];
    }
    EXPECT_EQ(checker.checksMade, alone.checksMade);
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, kPopulationSize);
  }
}

// A process forked after the helpers started (the likeness runs' workers) has none of their
// threads: it checks one by one and gives the same verdicts, rather than waiting for helpers
// that are not there.
TEST_F(BreedingGuard, AForkedProcessChecksOneByOne) {
  StartCheckHelpers();
  SetRandomState(5);
  ASSERT_EQ(archive_->BreedNextGeneration(SelectionOf({{0, 4}, {0, 7}}), {}, {}),
            BreedResult::kBred);
  const Individual* list[kPopulationSize];
  for (int p = 0; p < kPopulationSize; ++p) list[p] = &archive_->At(1, p);
  bool expected[kPopulationSize] = {};
  for (int p = 0; p < kPopulationSize; ++p) {
    expected[p] = checker_.IsWhole(*list[p], Breeder::kGuardCellSize);
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(60);  // a wait for missing helpers ends here, as a failure
    FaceChecker checker;
    bool shared[kPopulationSize] = {};
    CheckEachWhole(checker, list, kPopulationSize, Breeder::kGuardCellSize, shared);
    _exit(std::memcmp(shared, expected, sizeof shared) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

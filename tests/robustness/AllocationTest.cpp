// Drawing and breeding allocate nothing: a page of 24 faces drawn as the population view draws
// it, and whole breeding steps (with the generation-limit messages), run with every heap
// allocation of the process counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "AllocationCounter.h"
#include "FaceChecker.h"
#include "FaceRenderer.h"
#include "GenerationArchive.h"
#include "PageDrawing.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

// Calls the allocator in ways the compiler cannot remove.
void* (*volatile g_malloc)(std::size_t) = std::malloc;

SelectionList ListOf(std::initializer_list<RecordAddress> entries) {
  SelectionList list;
  for (const RecordAddress& a : entries) {
    list.generation[list.count] = a.generation;
    list.position[list.count] = a.position;
    ++list.count;
  }
  return list;
}

int g_notices = 0;
int g_errors = 0;
void CountNotice(const Message&) {
  ++g_notices;
}
void CountError(const Message&) {
  ++g_errors;
}

TEST(AllocationCounter, SeesOperatorNewAndMalloc) {
  alloc_count::Arm();
  int* volatile p = new int(3);
  delete p;
  auto s = std::make_unique<char[]>(100);
  EXPECT_EQ(alloc_count::Disarm(), 2);
  if (alloc_count::CountsMalloc()) {
    alloc_count::Arm();
    void* m = g_malloc(10);
    char* d = strdup("counted inside the C library too");
    std::free(d);
    std::free(m);
    EXPECT_EQ(alloc_count::Disarm(), 2);
  }
}

class NoAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    archive_ = MakeOrdinaryArchive();
    archive_->SetColors(&colors_);
    SetRandomState(1);
  }
  ColorSet colors_;
  std::unique_ptr<GenerationArchive> archive_;
};

TEST_F(NoAllocation, DrawingAPageOfFaces) {
  NullSurface surface;
  for (int cellSize : {0, 2, 186, 600}) {
    alloc_count::Arm();
    DrawPage(*archive_, surface, 0, 0, cellSize, 2);
    EXPECT_EQ(alloc_count::Disarm(), 0) << "cell size " << cellSize;
  }
  // One face at the preview's sizes, and the large export picture with a coarse step.
  Individual preview = archive_->At(0, 5);
  preview.samplingStep = 6.0;
  alloc_count::Arm();
  DrawIndividual(preview, surface, 300.0, 300.0, 600, 4);
  DrawIndividual(preview, surface, 93.0, 93.0, 186, 2);
  EXPECT_EQ(alloc_count::Disarm(), 0);
  EXPECT_EQ(surface.LiveObjectCount(), 0);
}

TEST_F(NoAllocation, BreedingAndDrawingTheChildren) {
  NullSurface surface;
  DrawPage(*archive_, surface, 0, 0, 186, 2);  // as the first paint does
  const MessageFn none;
  // One parent, two, five, and more than five (random elites and parents), old generations too.
  const SelectionList lists[] = {
      ListOf({{0, 3}}),
      ListOf({{1, 0}, {0, 7}}),
      ListOf({{2, 1}, {2, 4}, {1, 9}, {0, 0}, {2, 23}}),
      ListOf({{3, 0}, {3, 1}, {3, 2}, {2, 5}, {1, 17}, {0, 12}, {0, 23}, {3, 20}}),
  };
  for (const SelectionList& list : lists) {
    const int before = archive_->GenerationCounter();
    alloc_count::Arm();
    const BreedResult result = archive_->BreedNextGeneration(list, none, none);
    DrawPage(*archive_, surface, before + 1, 0, 186, 2);
    EXPECT_EQ(alloc_count::Disarm(), 0) << "breeding generation " << before + 1;
    EXPECT_EQ(result, BreedResult::kBred);
  }

  // The last generation: the notice, then the limit error; the callbacks allocate nothing.
  const MessageFn notice = CountNotice;
  const MessageFn error = CountError;
  archive_->SetGenerationCounter(kLastGeneration - 1);
  alloc_count::Arm();
  const BreedResult last = archive_->BreedNextGeneration(lists[3], error, notice);
  const BreedResult beyond = archive_->BreedNextGeneration(lists[3], error, notice);
  EXPECT_EQ(alloc_count::Disarm(), 0);
  EXPECT_EQ(last, BreedResult::kBred);
  EXPECT_EQ(beyond, BreedResult::kGenerationLimit);
  EXPECT_EQ(g_notices, 1);
  EXPECT_EQ(g_errors, 1);
}

TEST_F(NoAllocation, CheckingFacesAndGuardedBreeding) {
  FaceChecker checker;  // its buffers are made here, once
  archive_->SetBreedingGuard(&checker);
  // A broken marked face, so that children are bred again and marked faces copied.
  archive_->At(0, 4).face.relative[9].x = -95;
  const MessageFn none;
  alloc_count::Arm();
  for (int cell : {16, 150, 300, 5000}) checker.Check(archive_->At(0, 4), cell);
  EXPECT_EQ(archive_->BreedNextGeneration(ListOf({{0, 4}, {0, 7}}), none, none),
            BreedResult::kBred);
  EXPECT_EQ(archive_->BreedNextGeneration(ListOf({{1, 2}}), none, none), BreedResult::kBred);
  EXPECT_EQ(alloc_count::Disarm(), 0);
}

}  // namespace

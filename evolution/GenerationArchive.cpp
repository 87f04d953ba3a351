// The archive of generations: storage, generation 0 from the data files, and the breeding step
// that adds a generation.
#include "GenerationArchive.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <type_traits>

#include "Breeder.h"
#include "FaceDataReader.h"
#include "GuidedBreeding.h"
#include "ParallelChecks.h"

namespace {

// A list the step can breed from: 1..48 distinct entries naming existing records. The
// population view only ever builds such lists; anything else is refused before any draw.
bool IsBreedable(const SelectionList& list, const GenerationArchive& archive) {
  if (list.count < 1 || list.count > kPopulationSize) return false;
  for (int i = 0; i < list.count; ++i) {
    if (!archive.Exists(list.generation[i], list.position[i])) return false;
    for (int j = 0; j < i; ++j) {
      if (list.SameEntry(i, list, j)) return false;
    }
  }
  return true;
}

}  // namespace

GenerationArchive::GenerationArchive()
    : records_(static_cast<Individual*>(
          ::operator new(sizeof(Individual) * kMaxGenerations * kPopulationSize))) {
  MakeGenerationsUpTo(0);
}

GenerationArchive::~GenerationArchive() {
  static_assert(std::is_trivially_destructible_v<Individual>);
  ::operator delete(records_);
}

void GenerationArchive::MakeGenerationsUpTo(int g) const {
  // The room was reserved without being written: the system hands out its pages when a
  // generation is first made here.
  for (; made_ <= g && made_ < kMaxGenerations; ++made_) {
    Individual* first = records_ + made_ * kPopulationSize;
    for (int p = 0; p < kPopulationSize; ++p) {
      Individual* record = new (first + p) Individual{};
      record->colors = colors_;
    }
  }
}

Message GenerationArchive::LoadGenerationZero(const char* dataDir) {
  generationCounter_ = 0;
  return LoadStartPopulation(&At(0, 0), dataDir);
}

void GenerationArchive::ExpectGenerations(int g) {
#ifdef MADV_HUGEPAGE
  // Only whole large pages inside the room can be advised; the pages already made stay as
  // they are.
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  if (g >= kMaxGenerations) g = kLastGeneration;
  const auto first = reinterpret_cast<std::uintptr_t>(records_ + made_ * kPopulationSize);
  const auto end = reinterpret_cast<std::uintptr_t>(records_ + (g + 1) * kPopulationSize);
  const std::uintptr_t from = (first + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = end & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)g;
#endif
}

void GenerationArchive::SetBreedingGuard(FaceChecker* checker) {
  if (checker != nullptr) StartCheckHelpers();
  guard_ = checker;
}

void GenerationArchive::SetGuidedBreeding(FaceJudge* judge) {
  if (judge != nullptr) StartCheckHelpers();
  judge_ = judge;
}

void GenerationArchive::SetColors(const ColorSet* colors) {
  colors_ = colors;
  for (int i = 0; i < made_ * kPopulationSize; ++i) records_[i].colors = colors;
}

BreedResult GenerationArchive::BreedNextGeneration(const SelectionList& list,
                                                   const MessageFn& showError,
                                                   const MessageFn& showNotice) {
  const int c = generationCounter_;
  if (c >= kLastGeneration) {
    if (showError) showError(MessageId::kGenerationLimit);
    return BreedResult::kGenerationLimit;
  }
  if (!IsBreedable(list, *this)) return BreedResult::kRefused;
  if (c >= kLastGeneration - 1 && showNotice) showNotice(MessageId::kLastGeneration);
  if (judge_ != nullptr) {
    guided_ = AdaptedState(guided_, list, *this);
    RecordLineage lineage[kPopulationSize];
    BreedGuided(list, guided_, *this, c + 1, *judge_, lineage);
    for (int p = 0; p < kPopulationSize; ++p) lineage_[(c + 1) * kPopulationSize + p] = lineage[p];
    generationCounter_ = c + 1;
    return BreedResult::kBred;
  }
  Breeder breeder(list);
  if (guard_ != nullptr) breeder.KeepWithinStartingFaces(*this, guard_->span);
  breeder.BreedFaces(*this, c + 1);
  breeder.BreedHair(*this, c + 1);
  if (guard_ != nullptr) breeder.GuardChildren(*this, c + 1, *guard_);
  for (int p = 0; p < kPopulationSize; ++p) {
    lineage_[(c + 1) * kPopulationSize + p] = breeder.lineage[p];
  }
  generationCounter_ = c + 1;
  return BreedResult::kBred;
}

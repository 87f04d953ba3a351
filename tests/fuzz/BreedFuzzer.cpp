// Fuzz target: breeding, in each of the three modes. Generation 0 holds edited faces (any
// doubles and flags); the input then names a few valid selection lists (1..48 distinct entries of existing generations, old
// ones included) and may jump the generation counter towards the limit. Each step breeds the
// next generation and draws its page, as the population view does after Enter.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzValues.h"
#include "GenerationArchive.h"
#include "GuidedJudge.h"
#include "PageDrawing.h"
#include "RandomSource.h"

namespace {

GenerationArchive& Archive() {
  static GenerationArchive* archive = new GenerationArchive();
  return *archive;
}

// The guard's checker and guided breeding's judge, made once.
FaceChecker& Guard() {
  static FaceChecker* checker = new FaceChecker();
  return *checker;
}
GuidedJudge& Judge() {
  static GuidedJudge* judge = new GuidedJudge();
  return *judge;
}

// Generations written by the last input, made fresh again before the next one: a bred slot
// keeps the kamiyouso block of a fresh record, so stale records would change the behaviour
// (and a finding would not reproduce from its input alone). All others are fresh already.
bool g_dirty[kMaxGenerations];

void Restore(GenerationArchive& archive) {
  for (int g = 0; g < kMaxGenerations; ++g) {
    if (!g_dirty[g]) continue;
    for (int p = 0; p < kPopulationSize; ++p) archive.At(g, p) = Individual{};
    g_dirty[g] = false;
  }
  archive.SetGenerationCounter(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  FuzzedDataProvider data(bytes, length);
  GenerationArchive& archive = Archive();
  Restore(archive);
  SetRandomState(data.ConsumeIntegral<std::uint32_t>());
  const int mode = data.ConsumeIntegralInRange<int>(0, 2);
  archive.SetBreedingGuard(mode == 1 ? &Guard() : nullptr);
  archive.SetGuidedBreeding(mode == 2 ? &Judge() : nullptr);
  archive.SetGuided({data.ConsumeFloatingPointInRange<double>(kMinStepScale, kMaxStepScale)});
  // The guard learns the starting faces' span on its first step; each input has its own.
  Guard().span = StartingFaceSpan{};

  // Generation 0: base faces, some edited.
  g_dirty[0] = true;
  for (int p = 0; p < kPopulationSize; ++p) {
    archive.At(0, p) = BaseFace(data.ConsumeIntegralInRange<int>(0, BaseFaceCount() - 1));
  }
  const int editedFaces = data.ConsumeIntegralInRange<int>(0, 4);
  for (int i = 0; i < editedFaces; ++i) {
    Individual& r = archive.At(0, data.ConsumeIntegralInRange<int>(0, kPopulationSize - 1));
    ApplyRecordEdits(data, r, data.ConsumeIntegralInRange<int>(0, 16));
  }

  const int cellSize = 2 * data.ConsumeIntegralInRange<int>(0, 200);
  const int steps = data.ConsumeIntegralInRange<int>(1, 3);
  for (int step = 0; step < steps && data.remaining_bytes() > 0; ++step) {
    // Sometimes the counter jumps ahead (towards the last generation); the generations in
    // between hold fresh (all zero) records, which must breed and draw as well.
    if (data.ConsumeIntegralInRange<int>(0, 7) == 0) {
      archive.SetGenerationCounter(
          data.ConsumeIntegralInRange<int>(archive.GenerationCounter(), kLastGeneration));
    }
    const int newest = archive.GenerationCounter();

    SelectionList list;
    const int wanted = data.ConsumeIntegralInRange<int>(1, kPopulationSize);
    for (int i = 0; i < wanted && data.remaining_bytes() > 0; ++i) {
      const int g = data.ConsumeIntegralInRange<int>(0, newest);
      const int p = data.ConsumeIntegralInRange<int>(0, kPopulationSize - 1);
      if (list.Find(g, p) >= 0) continue;
      list.generation[list.count] = g;
      list.position[list.count] = p;
      ++list.count;
    }
    if (list.count == 0) {
      list.count = 1;  // a list of one: (newest, 0)
      list.generation[0] = newest;
    }

    if (newest < kLastGeneration) g_dirty[newest + 1] = true;
    const BreedResult result = archive.BreedNextGeneration(list, MessageFn(), MessageFn());
    if (newest >= kLastGeneration) {
      if (result != BreedResult::kGenerationLimit) std::abort();
      break;
    }
    if (result != BreedResult::kBred || archive.GenerationCounter() != newest + 1) std::abort();

    NullSurface surface;
    DrawPage(archive, surface, newest + 1, 0, cellSize, 1 + cellSize / 186);
    if (surface.LiveObjectCount() != 0) std::abort();
  }
  return 0;
}

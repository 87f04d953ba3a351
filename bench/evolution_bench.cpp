// Cost of one breeding step (48 slots: elites, crossovers, mutations) without any drawing, for
// one, two and eight selected faces; and of a step with "keep faces natural" against one
// without, along a run of the starting faces.
#include <benchmark/benchmark.h>

#include "FaceChecker.h"
#include "GenerationArchive.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

void BM_BreedNextGeneration(benchmark::State& state) {
  auto archive = MakeOrdinaryArchive();
  SelectionList list;
  list.count = static_cast<int>(state.range(0));
  for (int i = 0; i < list.count; ++i) list.position[i] = (i * 5) % kPageSize;
  SetRandomState(1);
  for (auto _ : state) {
    archive->SetGenerationCounter(0);  // breed generation 1 again and again
    benchmark::DoNotOptimize(archive->BreedNextGeneration(list, {}, {}));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BreedNextGeneration)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// One face of page 0 marked per generation, as a new user refines a likeness, over whole runs
// of 99 generations from the starting faces in Data/; arg 1 breeds with the guard. The
// ratio of the two is the guard's cost; it is highest late in a run, where more children
// break.
void BM_BreedAlongARun(benchmark::State& state) {
  auto archive = std::make_unique<GenerationArchive>();
  if (archive->LoadGenerationZero(MIMIC_SOURCE_DIR "/Data")) {
    state.SkipWithError("no starting faces");
    return;
  }
  FaceChecker checker;
  if (state.range(0) == 1) archive->SetBreedingGuard(&checker);
  SetRandomState(1);
  unsigned pick = 12345;
  SelectionList list;
  list.count = 1;
  for (auto _ : state) {
    int g = archive->GenerationCounter();
    if (g == kLastGeneration) {
      archive->SetGenerationCounter(0);
      g = 0;
    }
    pick = pick * 1103515245u + 12345u;
    list.generation[0] = g;
    list.position[0] = static_cast<int>((pick >> 16) % kPageSize);
    benchmark::DoNotOptimize(archive->BreedNextGeneration(list, {}, {}));
  }
  state.counters["checks"] = benchmark::Counter(static_cast<double>(checker.checksMade),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BreedAlongARun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(297);

}  // namespace

BENCHMARK_MAIN();

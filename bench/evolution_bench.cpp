// Cost of one breeding step (48 slots: elites, crossovers, mutations) without any drawing, for
// one, two and eight selected faces.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();

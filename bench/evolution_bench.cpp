// Cost of one breeding step (48 slots: elites, crossovers, mutations) without any drawing, for
// one, two and eight selected faces; of a step with "keep faces natural" against one without,
// along a run of the starting faces; and of one check of a bred child by the natural and by
// the guided checks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Guided breeding's judge asking the natural checks without a norm or the guided checks.
class BenchJudge : public FaceJudge {
 public:
  explicit BenchJudge(bool guided) : guided_(guided) {}
  bool IsFace(const Individual& record) override {
    return guided_ ? checker.IsWholeGuided(record, 150) : checker.IsWhole(record, 150);
  }
  FaceChecker checker;

 private:
  bool guided_;
};

// One face of page 0 marked per generation, as a new user refines a likeness, over whole runs
// of 99 generations from the starting faces in Data/; arg 1 breeds with the guard, arg 2 guided
// judged by the natural checks without a norm, arg 3 guided judged by the guided checks, as
// the program breeds (target: 5 ms a generation). The ratio to arg 0 is each mode's cost; it
// is highest late in a run, where more children break.
void BM_BreedAlongARun(benchmark::State& state) {
  auto archive = std::make_unique<GenerationArchive>();
  if (archive->LoadGenerationZero(MIMIC_SOURCE_DIR "/Data")) {
    state.SkipWithError("no starting faces");
    return;
  }
  FaceChecker checker;
  if (state.range(0) == 1) archive->SetBreedingGuard(&checker);
  BenchJudge judge(state.range(0) == 3);
  if (state.range(0) >= 2) archive->SetGuidedBreeding(&judge);
  SetRandomState(1);
  unsigned pick = 12345;
  SelectionList list;
  list.count = 1;
  for (auto _ : state) {
    int g = archive->GenerationCounter();
    if (g == kLastGeneration) {
      archive->SetGenerationCounter(0);
      archive->SetGuided(GuidedState{});
      g = 0;
    }
    pick = pick * 1103515245u + 12345u;
    list.generation[0] = g;
    list.position[0] = static_cast<int>((pick >> 16) % kPageSize);
    benchmark::DoNotOptimize(archive->BreedNextGeneration(list, {}, {}));
  }
  state.counters["checks"] =
      benchmark::Counter(static_cast<double>(checker.checksMade + judge.checker.checksMade),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BreedAlongARun)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(297);

// Bred children of an unguarded one-face run, every fourth generation: the faces a guided
// breeder checks, whole and broken alike.
const std::vector<Individual>& BredChildren() {
  static const std::vector<Individual> children = [] {
    std::vector<Individual> out;
    auto archive = std::make_unique<GenerationArchive>();
    if (archive->LoadGenerationZero(MIMIC_SOURCE_DIR "/Data")) return out;
    SetRandomState(7);
    SelectionList list;
    list.count = 1;
    for (int g = 0; g < kLastGeneration; ++g) {
      list.generation[0] = g;
      list.position[0] = (7 * g + 3) % kPageSize;
      archive->BreedNextGeneration(list, {}, {});
      if ((g + 1) % 4 != 0) continue;
      for (int p = 0; p < kPopulationSize; ++p) out.push_back(archive->At(g + 1, p));
    }
    return out;
  }();
  return children;
}

// One check of a bred child at the guard's cell: arg 0 the guard's IsWhole (its norm learned,
// as a guarded run has it), 1 IsWholeGuided, 2 CheckGuided (every test and measure), 3
// IsWhole without a norm. Time per check; "whole" is the share of the children each finds
// whole.
void BM_CheckBredChild(benchmark::State& state) {
  const std::vector<Individual>& children = BredChildren();
  auto start = std::make_unique<GenerationArchive>();
  if (children.empty() || start->LoadGenerationZero(MIMIC_SOURCE_DIR "/Data")) {
    state.SkipWithError("no starting faces");
    return;
  }
  FaceChecker checker;
  checker.span.Learn(&start->At(0, 0), kPageSize);
  FaceChecker bare;  // no span: every child drawn, as guided breeding's judge has it
  const int kind = static_cast<int>(state.range(0));
  std::size_t i = 0;
  long long whole = 0;
  for (auto _ : state) {
    const Individual& child = children[i];
    i = i + 1 == children.size() ? 0 : i + 1;
    bool ok = false;
    if (kind == 0) ok = checker.IsWhole(child, 150);
    if (kind == 1) ok = checker.IsWholeGuided(child, 150);
    if (kind == 2) ok = checker.CheckGuided(child, 150).Whole();
    if (kind == 3) ok = bare.IsWhole(child, 150);
    whole += ok;
    benchmark::DoNotOptimize(ok);
  }
  state.counters["whole"] =
      benchmark::Counter(static_cast<double>(whole), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckBredChild)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

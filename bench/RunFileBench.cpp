// Opening a run file of 99 generations (target: 100 ms whatever the run's mode) against breeding
// the same 99 steps by hand in the same process (the replay's own cost is the difference), and
// the file's size (target: 1 MB): lists of one face and the longest lists the grid allows, bred
// plainly, with "keep faces natural" (the guard) and with feature locks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "RandomSource.h"
#include "RunFile.h"
#include "ScriptedRun.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

enum RunKind : int {
  kOneFace,
  kLongestLists,
  kGuarded,
  kGuardedLongest,
  kLocked,
  kGuided,
  kGuidedThree,
  kRunKindCount
};
const char* const kRunKindNames[kRunKindCount] = {
    "one face", "longest lists",      "guard", "guard, longest lists", "locks",
    "guided",   "guided, three faces"};

bool Longest(int kind) {
  return kind == kLongestLists || kind == kGuardedLongest;
}

BreedingMode ModeOf(int kind) {
  if (kind == kGuarded || kind == kGuardedLongest) return BreedingMode::kNatural;
  if (kind == kGuided || kind == kGuidedThree) return BreedingMode::kGuided;
  return BreedingMode::kClassic;
}

// Step g's marks: one face (a different cell each time), or all 24 cells of the newest
// generation and of the one before.
std::vector<RecordAddress> MarksOf(int g, bool longest, bool three = false) {
  std::vector<RecordAddress> marks;
  if (three)
    return {{g, (g * 7) % kPageSize}, {g, (g * 5 + 3) % kPageSize}, {g, (g + 11) % kPageSize}};
  if (!longest) return {{g, (g * 7) % kPageSize}};
  for (int c = 0; c < kPageSize; ++c) marks.push_back({g, c});
  for (int c = 0; c < kPageSize && g > 0; ++c) marks.push_back({g - 1, c});
  return marks;
}

std::unique_ptr<RunState> BredRun(int kind) {
  SetRandomState(1);
  auto run = std::make_unique<RunState>(kData);
  run->SetBreedingMode(ModeOf(kind));
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  for (int g = 0; g < kLastGeneration; ++g) {
    if (kind == kLocked) {
      // The eyes held from the face marked three steps before, the mouth from generation 0;
      // the hairline locked for a stretch in the middle of the run.
      if (g >= 3) run->locks.Lock(FaceRegion::kEyes, {g - 3, ((g - 3) * 7) % kPageSize});
      if (g == 1) run->locks.Lock(FaceRegion::kMouth, {0, 4});
      if (g == 40) run->locks.Lock(FaceRegion::kHairline, {39, (39 * 7) % kPageSize});
      if (g == 70) run->locks.Unlock(FaceRegion::kHairline);
    }
    const auto marks = MarksOf(g, Longest(kind), kind == kGuidedThree);
    EnterMarks(*run, marks.data(), static_cast<int>(marks.size()), screen, {}, {});
  }
  return run;
}

void SetLabel(benchmark::State& state) {
  state.SetLabel(kRunKindNames[state.range(0)]);
}

void BM_OpenRunOf99Generations(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  std::string text = RunFileText(*BredRun(kind));
  for (auto _ : state) {
    OpenedRun opened = RunFromBytes(text, "bench.mimic", kData);
    if (opened.run == nullptr) state.SkipWithError(ShapeOf(opened.message.Id()).code);
    benchmark::DoNotOptimize(opened.run.get());
  }
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1000.0;
  SetLabel(state);
}
BENCHMARK(BM_OpenRunOf99Generations)
    ->DenseRange(0, kRunKindCount - 1)
    ->Unit(benchmark::kMillisecond);

// The reference: the same run made from the data files by Enter presses.
void BM_BreedTheSame99Generations(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BredRun(kind).get());
  SetLabel(state);
}
BENCHMARK(BM_BreedTheSame99Generations)
    ->DenseRange(0, kRunKindCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Opening a run file of 99 generations (target: 100 ms) against breeding the same 99 steps by
// hand in the same process (the replay's own cost is the difference), and the file's size
// (target: 1 MB), for lists of one face and for the longest lists the grid allows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "RandomSource.h"
#include "RunFile.h"
#include "ScriptedRun.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

// Step g's marks: one face (a different cell each time), or all 24 cells of the newest
// generation and of the one before.
std::vector<RecordAddress> MarksOf(int g, bool longest) {
  std::vector<RecordAddress> marks;
  if (!longest) return {{g, (g * 7) % kPageSize}};
  for (int c = 0; c < kPageSize; ++c) marks.push_back({g, c});
  for (int c = 0; c < kPageSize && g > 0; ++c) marks.push_back({g - 1, c});
  return marks;
}

std::unique_ptr<RunState> BredRun(bool longest) {
  SetRandomState(1);
  auto run = std::make_unique<RunState>(kData);
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  for (int g = 0; g < kLastGeneration; ++g) {
    const auto marks = MarksOf(g, longest);
    EnterMarks(*run, marks.data(), static_cast<int>(marks.size()), screen, {}, {});
  }
  return run;
}

void BM_OpenRunOf99Generations(benchmark::State& state) {
  const bool longest = state.range(0) == 1;
  std::string text = RunFileText(*BredRun(longest));
  for (auto _ : state) {
    OpenedRun opened = RunFromBytes(text, "bench.mimic", kData);
    if (opened.run == nullptr) state.SkipWithError(opened.message.c_str());
    benchmark::DoNotOptimize(opened.run.get());
  }
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1000.0;
}
BENCHMARK(BM_OpenRunOf99Generations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reference: the same run made from the data files by Enter presses.
void BM_BreedTheSame99Generations(benchmark::State& state) {
  const bool longest = state.range(0) == 1;
  for (auto _ : state) benchmark::DoNotOptimize(BredRun(longest).get());
}
BENCHMARK(BM_BreedTheSame99Generations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The grid's page at cell 150 (page 0 of the starting faces in Data/) drawn as the population
// view draws it, with aliased edges on RasterSurface and with smooth edges on SmoothSurface, in
// the same run; prints each smooth time as a multiple of the
// aliased one. `--pictures DIR` also writes both pages as PNG files to look at.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RasterSurface.h"
#include "RunState.h"
#include "SmoothSurface.h"

namespace {

constexpr int kCell = 150;

RunState& Run() {
  static std::unique_ptr<RunState> run;
  if (run == nullptr) {
    run = std::make_unique<RunState>(MIMIC_SOURCE_DIR "/Data");
    if (run->LoadError()) {
      std::fprintf(stderr, "cannot load %s/Data: %s\n", MIMIC_SOURCE_DIR,
                   ShapeOf(run->LoadError().Id()).code);
      std::exit(1);
    }
    run->SetGridGeometry(ComputeGridGeometry(6 * kCell, 4 * kCell));
    NullSurface first;
    run->DrawGrid(first);  // the first paint rewrites the records; time the later ones
  }
  return *run;
}

void BM_AliasedPage(benchmark::State& state) {
  RunState& run = Run();
  RasterSurface surface(run.gridWidth, run.gridHeight);
  for (auto _ : state) {
    run.DrawGrid(surface);
    benchmark::DoNotOptimize(surface.Pixels());
  }
}

void BM_SmoothPage(benchmark::State& state) {
  RunState& run = Run();
  SmoothSurface surface(run.gridWidth, run.gridHeight);
  for (auto _ : state) {
    run.DrawGrid(surface);
    benchmark::DoNotOptimize(surface.Picture().Pixels());
  }
}

BENCHMARK(BM_AliasedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothPage)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void WritePictures(const std::string& folder) {
  RunState& run = Run();
  RasterSurface aliased(run.gridWidth, run.gridHeight);
  run.DrawGrid(aliased);
  SmoothSurface smooth(run.gridWidth, run.gridHeight);
  run.DrawGrid(smooth);
  const std::string a = folder + "/page-aliased.png";
  const std::string s = folder + "/page-smooth.png";
  if (!aliased.SaveImage(a.c_str()) || !smooth.SaveImage(s.c_str())) {
    std::fprintf(stderr, "cannot write the pictures into %s\n", folder.c_str());
    return;
  }
  std::printf("wrote %s and %s\n", a.c_str(), s.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string pictures;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--pictures") == 0) {
      pictures = argv[i + 1];
      for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
      argc -= 2;
      break;
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto aliased = reporter.ms.find("BM_AliasedPage");
  if (aliased != reporter.ms.end()) {
    std::printf("\npage 0 at cell %d, drawn whole (renderer and pixels):\n", kCell);
    std::printf("  aliased %.2f ms\n", aliased->second);
    const auto smooth = reporter.ms.find("BM_SmoothPage");
    if (smooth != reporter.ms.end()) {
      std::printf("  smooth %.2f ms, %.2fx the aliased page (goal: at most 3x)\n", smooth->second,
                  smooth->second / aliased->second);
    }
  }
  if (!pictures.empty()) WritePictures(pictures);
  benchmark::Shutdown();
  return 0;
}

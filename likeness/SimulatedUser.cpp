// The simulated person's run: measure page 0, mark the nearest faces, Enter, again.
#include "SimulatedUser.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "FaceRenderer.h"
#include "RandomSource.h"
#include "ScriptedRun.h"

namespace {

// Plays a whole run without a visible screen: it measures page 0 of the current generation against
// the target, records the best distance so far, then marks the nearest faces and breeds the next
// generation. Measuring comes before the check that ends the loop, so the last generation bred is
// measured too: 40 presses give 41 measured pages. The best distance carries over from page to
// page, so it never rises with the generation.
constexpr int kSpreadGeneration = 10;

}  // namespace

UserRunResult RunSimulatedUser(const UserRunSetup& setup) {
  UserRunResult result;
  auto run = std::make_unique<RunState>(*setup.faces, SystemClockSeconds);
  if (run->LoadError()) return result;
  run->SetBreedingMode(setup.mode);
  SetRandomState(setup.seed);
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  // Inverted limits let the first bred face measured set both ends; they stay inverted when
  // nothing is bred.
  for (int m = 0; m < kFaceMeasureCount; ++m) {
    result.low[m] = 1e300;
    result.high[m] = -1e300;
  }
  auto page = std::make_unique<FaceSignature[]>(kPageSize);
  double best = 1e300;
  const int generations = std::min(setup.generations, kMaxLikenessGenerations);
  for (int g = 0;; ++g) {
    double distance[kPageSize];
    for (int p = 0; p < kPageSize; ++p) {
      const Individual& face = run->archive.At(g, p);
      DescribeFace(face, page[p]);
      distance[p] = LikenessDistance(page[p], *setup.target, setup.scale);
      if (distance[p] < best) {
        best = distance[p];
        result.nearest = face;
      }
      if (g > 0) {
        for (int m = 0; m < kFaceMeasureCount; ++m) {
          const double v = MeasureFace(face, static_cast<FaceMeasure>(m));
          result.low[m] = std::min(result.low[m], v);
          result.high[m] = std::max(result.high[m], v);
        }
      }
    }
    result.best[g] = best;
    if (g == kSpreadGeneration)
      result.spread10 = MeanPairDistance(page.get(), kPageSize, setup.scale);
    if (g >= generations) break;
    // The k nearest, nearest first (ties to the earlier cell, as a person reads the grid).
    int order[kPageSize];
    std::iota(order, order + kPageSize, 0);
    // Distances 3, 1, 1, 2 in the first four cells order those as 1, 2, 3, 0; if the rest lie
    // farther off, k = 2 marks cells 1 and 2.
    std::stable_sort(order, order + kPageSize,
                     [&](int a, int b) { return distance[a] < distance[b]; });
    RecordAddress marks[kPageSize];
    const int k = std::clamp(setup.marks, 1, kPageSize);
    for (int i = 0; i < k; ++i) marks[i] = RecordAddress{g, order[i]};
    if (!EnterMarksUnseen(*run, marks, k)) break;
    result.generations = g + 1;
  }
  // A run cut short keeps its last best for the generations it did not reach.
  for (int g = result.generations + 1; g <= kMaxLikenessGenerations; ++g) {
    // A run that ends with 12 generations bred fills entries 13 to 98 from entry 12, also when
    // only 12 were asked for.
    result.best[g] = result.best[result.generations];
  }
  result.nearest.colors = nullptr;
  return result;
}

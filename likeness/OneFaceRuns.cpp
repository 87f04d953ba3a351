// One-face runs with random marks, watched for moved coordinates and the page's spread.
#include "OneFaceRuns.h"

#include <memory>
#include <random>

#include "RandomSource.h"
#include "ScriptedRun.h"

// Breeds a run from one randomly marked face per generation, compares each bred child with its
// marked parent coordinate by coordinate, and measures the spread of page 0 at two generations.
// Coordinates go by one flat index in which even values are x and odd values y: index 7 is the y
// of face point 3. A run whose faces fail to load returns no children and -1 for every coordinate.
double GenomeValue(const Individual& record, int v) {
  const Point& p = v < StartingFaceSpan::kFaceValues
                       ? record.face.relative[v / 2]
                       : record.hair.haegiwa.relative[(v - StartingFaceSpan::kHaegiwaValues) / 2];
  return v % 2 == 0 ? p.x : p.y;
}

OneFaceRunResult RunOneFaceRun(const StartFaces& faces, BreedingMode mode, std::uint32_t seed,
                               const LikenessScale& scale) {
  OneFaceRunResult result;
  for (int& f : result.firstMoved) f = -1;
  auto run = std::make_unique<RunState>(faces, SystemClockSeconds);
  if (run->LoadError()) return result;
  run->SetBreedingMode(mode);
  SetRandomState(seed);
  std::mt19937 script(seed);
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  auto page = std::make_unique<FaceSignature[]>(kPageSize);
  const auto spread = [&](int g) {
    for (int p = 0; p < kPageSize; ++p) DescribeFace(run->archive.At(g, p), page[p]);
    return MeanPairDistance(page.get(), kPageSize, scale);
  };
  result.spread0 = spread(0);
  for (int g = 0; g < kOneFaceGenerations; ++g) {
    // The marks come from a generator of their own, so choosing them takes no draws from the
    // breeding's random state.
    const RecordAddress mark{g, static_cast<int>(script() % kPageSize)};
    if (!EnterMarksUnseen(*run, &mark, 1)) break;
    const Individual& parent = run->archive.At(mark);
    for (int i = 0; i < kPopulationSize; ++i) {
      if (run->archive.Lineage(g + 1, i).origin != RecordOrigin::kCrossover) continue;
      const Individual& child = run->archive.At(g + 1, i);
      for (int v = 0; v < kGenomeValues; ++v) {
        if (result.firstMoved[v] < 0 && GenomeValue(child, v) != GenomeValue(parent, v)) {
          // The count is raised only after this loop, so here it is still this child's 0-based
          // number.
          result.firstMoved[v] = result.children;
        }
      }
      ++result.children;
    }
    if (g + 1 == kVarietyGeneration) result.spread10 = spread(g + 1);
  }
  return result;
}

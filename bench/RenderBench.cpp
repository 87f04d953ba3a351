// Drawing speed: one face and a page of 24 faces at two cell sizes, on the surface that draws
// nothing (the renderer's own computation) and on the raster surface.
#include <benchmark/benchmark.h>

#include "FaceRenderer.h"
#include "Layout.h"
#include "RasterSurface.h"
#include "RenderTestSupport.h"

namespace {

// The test face with the hair elements and most face options on, so every step draws.
Individual BenchFace() {
  Individual r = LoadFaceFixture("test_face.txt");
  int* f = r.face.flags;
  f[2] = f[6] = f[7] = f[18] = 1;
  f[24] = 2;
  f[26] = f[28] = f[41] = f[51] = f[61] = f[62] = 1;
  int* kf = r.hair.kamiyouso.flags;
  kf[7] = kf[8] = kf[15] = kf[17] = 1;
  return r;
}

template <typename Surface>
void DrawOne(benchmark::State& state, Surface& surface) {
  Individual record = BenchFace();
  const int cell = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawIndividual(record, surface, cell / 2, cell / 2, cell, LineWidthForSize(cell));
    benchmark::ClobberMemory();
  }
}

template <typename Surface>
void DrawPage(benchmark::State& state, Surface& surface) {
  static Individual page[24];
  for (int i = 0; i < 24; ++i) {
    page[i] = BenchFace();
    page[i].face.flags[3] = i % 6;  // a few different eyes
  }
  const int cell = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < 24; ++i) {
      const int column = i % 6;
      const int row = i / 6;
      // Each face clipped to its cell, as the population view draws it.
      surface.SetClipRect(column * cell, row * cell, (column + 1) * cell, (row + 1) * cell);
      DrawIndividual(page[i], surface, column * cell + cell / 2, row * cell + cell / 2, cell,
                     LineWidthForSize(cell));
    }
    surface.ClearClipRect();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 24);
}

void BM_NullSurfaceFace(benchmark::State& state) {
  NullSurface surface;
  DrawOne(state, surface);
}
void BM_NullSurfacePage(benchmark::State& state) {
  NullSurface surface;
  DrawPage(state, surface);
}
BENCHMARK(BM_NullSurfaceFace)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NullSurfacePage)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_RasterSurfaceFace(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  RasterSurface surface(cell, cell);
  DrawOne(state, surface);
}
void BM_RasterSurfacePage(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  RasterSurface surface(6 * cell, 4 * cell);
  DrawPage(state, surface);
}
BENCHMARK(BM_RasterSurfaceFace)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasterSurfacePage)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

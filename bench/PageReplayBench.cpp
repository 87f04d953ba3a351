// Page 0 of the starting faces (real Data/) as the population view draws it: the renderer's
// drawing calls are recorded once, then replayed through our raster surface and through
// QPainter on a QImage (antialiasing off, the painter surface of printing) in the same run, at
// cell 150 with 1-pixel pens and cell 300 with width-2 pens. Also the whole paint of the grid
// (renderer and raster) at cell 150 on a screen of device pixel ratio 2, where the faces are
// drawn at cell 300 in device pixels. Prints the times, the raster surface's lead and how far
// it is from the pixel-write limit: a memset of as many bytes as the page's pixels written.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PainterSurface.h"
#include "RasterSurface.h"
#include "RunState.h"

namespace {

// One drawing call with the pen, brush and clip it was made with.
struct Call {
  enum Kind { kLine, kPolyline, kPolygon, kEllipse, kFillRect } kind;
  PenState pen;
  BrushState brush;
  bool clipped;
  IntRect clip;
  int first;  // index of its points
  int count;
  IntRect box;  // ellipse and fill rectangle
};

class Recorder final : public DrawSurface {
 public:
  std::vector<Call> calls;
  std::vector<IntPoint> points;

 protected:
  void DrawLine(IntPoint from, IntPoint to) override {
    const IntPoint two[2] = {from, to};
    Add(Call::kLine, two, 2, {});
  }
  void DrawPolyline(const IntPoint* p, int count) override { Add(Call::kPolyline, p, count, {}); }
  void DrawPolygon(const IntPoint* p, int count) override { Add(Call::kPolygon, p, count, {}); }
  void DrawEllipse(int l, int t, int r, int b) override {
    Add(Call::kEllipse, nullptr, 0, {l, t, r, b});
  }
  void DrawFillRect(int l, int t, int r, int b, const BrushState& brush) override {
    Add(Call::kFillRect, nullptr, 0, {l, t, r, b});
    calls.back().brush = brush;
  }

 private:
  void Add(Call::Kind kind, const IntPoint* p, int count, IntRect box) {
    calls.push_back({kind, SelectedPen(), SelectedBrush(), HasClipRect(), ClipRect(),
                     static_cast<int>(points.size()), count, box});
    points.insert(points.end(), p, p + count);
  }
};

// Replays the calls, making a pen or brush and setting the clip only where the recorded one
// changes, as the renderer does.
void Replay(const Recorder& r, DrawSurface& s, std::size_t first = 0, std::size_t end = SIZE_MAX) {
  PenState pen;
  BrushState brush;
  bool clipped = false;
  IntRect clip;
  for (std::size_t i = first; i < end && i < r.calls.size(); ++i) {
    const Call& c = r.calls[i];
    if (c.pen.isNull != pen.isNull || c.pen.width != pen.width || c.pen.color != pen.color) {
      pen = c.pen;
      const GdiHandle made =
          pen.isNull ? s.GetStockObject(kStockNullPen) : s.CreatePen(pen.width, pen.color);
      s.DeleteObject(s.SelectObject(made));
    }
    if (c.kind != Call::kFillRect &&
        (c.brush.isNull != brush.isNull || c.brush.color != brush.color)) {
      brush = c.brush;
      const GdiHandle made =
          brush.isNull ? s.GetStockObject(kStockNullBrush) : s.CreateSolidBrush(brush.color);
      s.DeleteObject(s.SelectObject(made));
    }
    if (c.clipped && (!clipped || c.clip.left != clip.left || c.clip.top != clip.top ||
                      c.clip.right != clip.right || c.clip.bottom != clip.bottom)) {
      s.SetClipRect(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
      clip = c.clip;
      clipped = true;
    } else if (!c.clipped && clipped) {
      s.ClearClipRect();
      clipped = false;
    }
    const IntPoint* p = r.points.data() + c.first;
    switch (c.kind) {
      case Call::kLine:
        s.MoveTo(p[0].x, p[0].y);
        s.LineTo(p[1].x, p[1].y);
        break;
      case Call::kPolyline:
        s.Polyline(p, c.count);
        break;
      case Call::kPolygon:
        s.Polygon(p, c.count);
        break;
      case Call::kEllipse:
        s.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
        break;
      case Call::kFillRect: {
        const GdiHandle b = s.CreateSolidBrush(c.brush.color);
        s.FillRect(c.box.left, c.box.top, c.box.right, c.box.bottom, b);
        s.DeleteObject(b);
        break;
      }
    }
  }
  s.ClearClipRect();
}

RunState& Run() {
  static std::unique_ptr<RunState> run;
  if (run == nullptr) {
    run = std::make_unique<RunState>(MIMIC_SOURCE_DIR "/Data");
    if (run->LoadError()) {
      std::fprintf(stderr, "cannot load %s/Data: %s\n", MIMIC_SOURCE_DIR,
                   ShapeOf(run->LoadError().Id()).code);
      std::exit(1);
    }
  }
  return *run;
}

// Page 0 of generation 0 as the population view paints it with cells of `cell`.
const Recorder& PageCalls(int cell) {
  static std::map<int, Recorder> pages;
  auto [it, made] = pages.try_emplace(cell);
  if (made) {
    RunState& run = Run();
    run.SetGridGeometry(ComputeGridGeometry(6 * cell, 4 * cell));
    NullSurface first;
    run.DrawGrid(first);  // the first paint rewrites the records; record a later one
    run.DrawGrid(it->second);
  }
  return it->second;
}

// The pixels the page's calls write, overdraw counted: each call is replayed alone in colours
// of its own onto the page as the calls before it left it, and the pixels it changed are
// counted. A pixel a call writes twice (an outline over its own fill) counts once, so this is
// the least the raster must write.
std::int64_t PixelWrites(int cell) {
  static std::map<int, std::int64_t> counted;
  auto [it, made] = counted.try_emplace(cell, 0);
  if (!made) return it->second;
  Recorder calls;
  calls.calls = PageCalls(cell).calls;
  calls.points = PageCalls(cell).points;
  for (std::size_t i = 0; i < calls.calls.size(); ++i) {
    calls.calls[i].pen.color = static_cast<ColorRef>(2 * i + 1);
    calls.calls[i].brush.color = static_cast<ColorRef>(2 * i + 2);
  }
  RasterSurface surface(6 * cell, 4 * cell);
  const std::size_t pixels = static_cast<std::size_t>(surface.Stride()) * surface.Height();
  std::vector<std::uint32_t> before(surface.Pixels(), surface.Pixels() + pixels);
  std::int64_t writes = static_cast<std::int64_t>(pixels);  // the background
  for (std::size_t i = 0; i < calls.calls.size(); ++i) {
    const Call& c = calls.calls[i];
    Replay(calls, surface, i, i + 1);
    // Only the call's box (its points or rectangle, widened by the pen) can have changed.
    int l = c.box.left, t = c.box.top, r = c.box.right, b = c.box.bottom;
    if (c.kind != Call::kEllipse && c.kind != Call::kFillRect) {
      const IntPoint* p = calls.points.data() + c.first;
      l = r = p[0].x;
      t = b = p[0].y;
      for (int k = 1; k < c.count; ++k) {
        l = std::min(l, p[k].x);
        r = std::max(r, p[k].x);
        t = std::min(t, p[k].y);
        b = std::max(b, p[k].y);
      }
    }
    const int grow = c.pen.width + 2;
    const int x0 = std::clamp(std::min(l, r) - grow, 0, surface.Width());
    const int x1 = std::clamp(std::max(l, r) + grow, 0, surface.Width());
    const int y0 = std::clamp(std::min(t, b) - grow, 0, surface.Height());
    const int y1 = std::clamp(std::max(t, b) + grow, 0, surface.Height());
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* now = surface.Pixels() + y * surface.Stride();
      std::uint32_t* was = before.data() + y * surface.Stride();
      for (int x = x0; x < x1; ++x) {
        writes += now[x] != was[x];
        was[x] = now[x];
      }
    }
  }
  it->second = writes;
  return writes;
}

// The pixel-write limit: a memset of as many bytes as the page's pixel writes.
void BM_PixelWriteLimit(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  const std::int64_t writes = PixelWrites(cell);
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(writes), 0xFFFFFFFFu);
  unsigned char value = 0;
  for (auto _ : state) {
    std::memset(buffer.data(), value++, buffer.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.counters["writes"] = static_cast<double>(writes);
  state.counters["page"] = 6.0 * cell * 4 * cell;
}

void BM_ReplayRaster(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  const Recorder& calls = PageCalls(cell);
  RasterSurface surface(6 * cell, 4 * cell);
  for (auto _ : state) {
    Replay(calls, surface);
    benchmark::DoNotOptimize(surface.Pixels());
  }
  state.counters["calls"] = static_cast<double>(calls.calls.size());
}

void BM_ReplayQPainter(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  const Recorder& calls = PageCalls(cell);
  QImage image(6 * cell, 4 * cell, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    PainterSurface surface(painter);
    Replay(calls, surface);
  }
  state.counters["calls"] = static_cast<double>(calls.calls.size());
}

// The population view's whole paint at cell 150 logical pixels on a screen of ratio 2: the run
// draws background, faces and frames at 300 device pixels a cell.
// Arg 1: before each paint the upper halves of the vector registers are left dirty, as a
// library compiled for AVX may leave them (the offscreen platform's painting did).
void BM_GridPaintRatio2(benchmark::State& state) {
  RunState& run = Run();
  const int ratio = 2;
  const bool dirty = state.range(0) == 1;
  run.SetGridGeometry(ComputeGridGeometry(6 * 150 * ratio, 4 * 150 * ratio));
  RasterSurface surface(run.gridWidth, run.gridHeight);
  run.DrawGrid(surface);
  for (auto _ : state) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (dirty && __builtin_cpu_supports("avx")) {
      asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
    }
#endif
    run.DrawGrid(surface);
    benchmark::DoNotOptimize(surface.Pixels());
  }
  state.counters["cell"] = run.cellSize;
}

BENCHMARK(BM_PixelWriteLimit)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayRaster)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayQPainter)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPaintRatio2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Keeps every run's processor time per iteration (all of them run on one thread; other processes'
// load stretches the wall clock, not this), to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) ms[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\npage 0 of the starting faces, replayed:\n");
  for (auto [cell, pen] : {std::pair{150, 1}, std::pair{300, 2}}) {
    const std::string arg = "/" + std::to_string(cell);
    const auto ours = reporter.ms.find("BM_ReplayRaster" + arg);
    const auto qt = reporter.ms.find("BM_ReplayQPainter" + arg);
    const auto limit = reporter.ms.find("BM_PixelWriteLimit" + arg);
    if (ours == reporter.ms.end()) continue;
    std::printf("  cell %d, %d-pixel pens: raster %.3f ms", cell, pen, ours->second);
    if (limit != reporter.ms.end()) {
      std::printf(", %.1fx the pixel-write limit (%.3f ms)", ours->second / limit->second,
                  limit->second);
    }
    if (qt != reporter.ms.end()) {
      std::printf(", QPainter %.2f ms (%.1fx the raster)", qt->second, qt->second / ours->second);
    }
    std::printf("\n");
  }
  const auto grid = reporter.ms.find("BM_GridPaintRatio2/0");
  const auto dirty = reporter.ms.find("BM_GridPaintRatio2/1");
  if (grid != reporter.ms.end() && dirty != reporter.ms.end()) {
    std::printf(
        "  whole grid paint at cell 150 and device pixel ratio 2: %.2f ms, %.2f ms with the "
        "vector registers' upper halves left dirty (%+.0f %%)\n",
        grid->second, dirty->second, 100.0 * (dirty->second / grid->second - 1.0));
  }
  benchmark::Shutdown();
  return 0;
}

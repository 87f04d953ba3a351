// Timing of a whole page of faces on the drawing surfaces. Not run by default (speed is no
// unit-test matter); run with
//   surface_tests --gtest_also_run_disabled_tests --gtest_filter='*Timing*'
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "AnchorGroups.h"
#include "FaceRenderer.h"
#include "PainterSurface.h"
#include "RasterSurface.h"

namespace {

// The renderer's test face: absolute points and flags, lines "face K X Y", "face-flag K V",
// "haegiwa J X Y", "haegiwa-flag J V", "kamiyouso J X Y", "kamiyouso-flag J V".
bool LoadFace(Individual* record) {
  std::ifstream in(std::string(MIMIC_TEST_DATA) + "/render/test_face.txt");
  if (!in) return false;
  record->colors = &kDefaultColors;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string kind;
    int i = 0;
    if (!(words >> kind >> i)) continue;
    Point p;
    if (kind == "face") {
      words >> p.x >> p.y;
      record->face.absolute[i] = p;
    } else if (kind == "face-flag") {
      words >> record->face.flags[i];
    } else if (kind == "haegiwa") {
      words >> p.x >> p.y;
      record->hair.haegiwa.absolute[i] = p;
    } else if (kind == "haegiwa-flag") {
      words >> record->hair.haegiwa.flags[i];
    } else if (kind == "kamiyouso") {
      words >> p.x >> p.y;
      record->hair.kamiyouso.absolute[i] = p;
    } else if (kind == "kamiyouso-flag") {
      words >> record->hair.kamiyouso.flags[i];
    }
  }
  MakeRelative(*record);
  return true;
}

// Counts the drawing calls of a page.
class CountingSurface final : public DrawSurface {
 public:
  int lines = 0, polylines = 0, polygons = 0, polygonPoints = 0, ellipses = 0, fills = 0;

 protected:
  void DrawLine(IntPoint, IntPoint) override { ++lines; }
  void DrawPolyline(const IntPoint*, int) override { ++polylines; }
  void DrawPolygon(const IntPoint*, int count) override {
    ++polygons;
    polygonPoints += count;
  }
  void DrawEllipse(int, int, int, int) override { ++ellipses; }
  void DrawFillRect(int, int, int, int, const BrushState&) override { ++fills; }
};

// The population view's page: 6 x 4 cells, each face at its cell's centre.
void DrawPage(const Individual& face, DrawSurface& surface, int cell, int lineWidth) {
  for (int i = 0; i < 24; ++i) {
    Individual copy = face;
    DrawIndividual(copy, surface, (i % 6) * cell + cell / 2, (i / 6) * cell + cell / 2, cell,
                   lineWidth);
  }
}

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The quickest of some rounds, in processor time of this thread: the machine may be busy with
// other work.
template <typename Draw>
double MillisecondsPer(int rounds, Draw draw) {
  double best = 0;
  for (int i = 0; i < rounds; ++i) {
    const double start = ThreadMilliseconds();
    draw();
    const double spent = ThreadMilliseconds() - start;
    best = i == 0 ? spent : std::min(best, spent);
  }
  return best;
}

TEST(SurfaceTiming, DISABLED_PageOfFaces) {
  Individual face;
  if (!LoadFace(&face)) GTEST_SKIP() << "no test face";
  for (auto [cell, width] : {std::pair{150, 1}, std::pair{300, 2}, std::pair{300, 4}}) {
    CountingSurface counts;
    DrawPage(face, counts, cell, width);
    NullSurface null;
    const double renderer = MillisecondsPer(20, [&] { DrawPage(face, null, cell, width); });
    RasterSurface raster(6 * cell, 4 * cell);
    const double rasterMs = MillisecondsPer(20, [&] {
      raster.Clear(0xFFFFFF);
      DrawPage(face, raster, cell, width);
    });
    QImage image(6 * cell, 4 * cell, QImage::Format_RGB32);
    const double painterMs = MillisecondsPer(5, [&] {
      image.fill(Qt::white);
      QPainter painter(&image);
      PainterSurface surface(painter);
      DrawPage(face, surface, cell, width);
    });
    std::printf(
        "cell %d, pen %d: %d lines, %d polylines, %d polygons (%d points), %d ellipses; "
        "renderer alone %.2f ms, with raster surface %.2f ms, with painter surface %.2f ms per "
        "page\n",
        cell, width, counts.lines, counts.polylines, counts.polygons, counts.polygonPoints,
        counts.ellipses, renderer, rasterMs, painterMs);
    if (cell == 300 && width == 2) {
      raster.SaveImage("/tmp/mimic-surface-page.png");
    }
  }
}

}  // namespace

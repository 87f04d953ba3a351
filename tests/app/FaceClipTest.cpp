// Each face keeps to its place: a face whose points have drifted far out paints only its own
// cell of the population view and only its square of the preview, on the raster surface of the
// screen and on the painter surface of printing, and inside its place it looks as it would
// unclipped.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnchorGroups.h"
#include "FaceRenderer.h"
#include "FixtureData.h"
#include "MessageWords.h"
#include "PainterSurface.h"
#include "RasterImage.h"
#include "RunState.h"

namespace {

// The record's positions taken `factor` times as far from the face-frame origin, and the lone
// points (anchors among them) moved by (dx, dy) face-frame units, 300 units being one cell;
// anchored points move with their anchor. The hair's width and axis entries are parameters and
// stay.
struct Drift {
  const char* name;
  double factor;
  double dx;
  double dy;
};

void Apply(const Drift& drift, Individual& r) {
  auto move = [&](Point& p, bool lone) {
    p.x = p.x * drift.factor + (lone ? drift.dx : 0.0);
    p.y = p.y * drift.factor + (lone ? drift.dy : 0.0);
  };
  for (int j = 0; j < kFacePointCount; ++j) move(r.face.relative[j], FaceAnchorOf(j) < 0);
  for (int j = 0; j < kHaegiwaPointCount; ++j) {
    move(r.hair.haegiwa.relative[j], HaegiwaAnchorOf(j) < 0);
  }
  for (int j = 0; j < kKamiyousoPointCount; ++j) {
    if (!IsWidthEntry(j) && !IsAxisEntry(j)) {
      move(r.hair.kamiyouso.relative[j], KamiyousoAnchorOf(j) < 0);
    }
  }
}

// The renderer builds parts of a face from the distances between its points, so none of these
// is a plain move or zoom: each makes some of the face far larger than its cell.
const Drift kDrifts[] = {
    {"points three times as far out", 3.0, 0.0, 0.0},
    {"lone points a cell and a half right and down", 1.0, 450.0, 450.0},
    {"points twice as far out, lone points up and left", 2.0, -200.0, -120.0},
};

// A white w x h picture drawn through the raster surface or through a painter surface.
QImage Paint(bool painter, int w, int h, const std::function<void(DrawSurface&)>& draw) {
  if (!painter) {
    RasterSurface surface(w, h);
    draw(surface);
    return ImageOf(surface).copy();
  }
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter qp(&image);
  {
    PainterSurface surface(qp);
    draw(surface);
  }
  qp.end();
  return image;
}

// Compares a and b pixel by pixel inside the area or outside it; empty when they agree there,
// otherwise the count of differing pixels and the first of them.
std::string Differences(const QImage& a, const QImage& b, const QRect& area, bool inside) {
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (area.contains(x, y) != inside || a.pixel(x, y) == b.pixel(x, y)) continue;
      if (count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels, first at " + first;
}

class FaceClipTest : public ::testing::Test {
 protected:
  static constexpr int kCell = 8;  // column 2, row 1: neighbours on every side

  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    run_ = std::make_unique<RunState>("Data");
    ASSERT_FALSE(run_->LoadError()) << Words(run_->LoadError());
    run_->SetGridGeometry(ComputeGridGeometry(900, 600));  // cells of 150
    for (int k = 0; k < kPageSize; ++k) loaded_.push_back(run_->archive.At(0, k));
  }

  // Drawing rewrites parts of the records, so every picture starts from the loaded ones.
  void Reload() {
    for (int k = 0; k < kPageSize; ++k) run_->archive.At(0, k) = loaded_[k];
  }

  // A w x h picture of the background colour, then whatever `draw` adds.
  QImage OnBackground(bool painter, int w, int h,
                      const std::function<void(DrawSurface&)>& draw = nullptr) {
    return Paint(painter, w, h, [&](DrawSurface& s) {
      const GdiHandle brush = s.CreateSolidBrush(run_->colors[kBackgroundColor]);
      s.FillRect(0, 0, w, h, brush);
      s.DeleteObject(brush);
      if (draw) draw(s);
    });
  }

  // The record drawn alone and unclipped: all that the view would show of it if nothing kept
  // it in its place.
  QImage Alone(bool painter, int w, int h, Individual record, int centreX, int centreY, int size,
               int lineWidth) {
    return OnBackground(painter, w, h, [&](DrawSurface& s) {
      DrawIndividual(record, s, centreX, centreY, size, lineWidth);
    });
  }

  ScratchWorkDir dir_;
  std::unique_ptr<RunState> run_;
  std::vector<Individual> loaded_;
};

TEST_F(FaceClipTest, AFaceOutOfItsCellPaintsOnlyItsCell) {
  const int side = run_->cellSize;
  const QRect cell((kCell % 6) * side, (kCell / 6) * side, side, side);
  for (bool painter : {false, true}) {
    const char* surface = painter ? "painter surface" : "raster surface";
    Reload();
    const QImage before = Paint(painter, 900, 600, [&](DrawSurface& s) { run_->DrawGrid(s); });
    for (const Drift& drift : kDrifts) {
      Reload();
      Apply(drift, run_->archive.At(0, kCell));
      const Individual drifted = run_->archive.At(0, kCell);
      const QImage after = Paint(painter, 900, 600, [&](DrawSurface& s) { run_->DrawGrid(s); });
      const QImage alone = Alone(painter, 900, 600, drifted, cell.x() + side / 2,
                                 cell.y() + side / 2, side, run_->faceLineWidth);
      const QImage background = OnBackground(painter, 900, 600);
      // Unclipped, the face would reach into the neighbours.
      ASSERT_NE(Differences(alone, background, cell, false), "") << surface << ", " << drift.name;
      EXPECT_EQ(Differences(after, before, cell, false), "") << surface << ", " << drift.name;
      EXPECT_EQ(Differences(after, alone, cell, true), "") << surface << ", " << drift.name;
    }
  }
}

// The preview is wider than tall here: the face keeps to its square in the middle, as in its
// cell and in an exported picture.
TEST_F(FaceClipTest, ThePreviewFaceKeepsToItsSquare) {
  run_->SetPreviewGeometry(ComputePreviewGeometry(400, 250));
  const QRect square(75, 0, 250, 250);
  for (bool painter : {false, true}) {
    const char* surface = painter ? "painter surface" : "raster surface";
    for (const Drift& drift : kDrifts) {
      Reload();
      Individual& record = run_->archive.At(run_->PreviewTarget());
      Apply(drift, record);
      const Individual drifted = record;
      const QImage after = Paint(painter, 400, 250, [&](DrawSurface& s) { run_->DrawPreview(s); });
      const QImage alone = Alone(painter, 400, 250, drifted, 200, 125, 250, run_->previewLineWidth);
      const QImage background = OnBackground(painter, 400, 250);
      ASSERT_NE(Differences(alone, background, square, false), "") << surface << ", " << drift.name;
      EXPECT_EQ(Differences(after, background, square, false), "") << surface << ", " << drift.name;
      EXPECT_EQ(Differences(after, alone, square, true), "") << surface << ", " << drift.name;
    }
  }
}

}  // namespace

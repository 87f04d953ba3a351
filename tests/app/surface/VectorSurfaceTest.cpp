// The SVG surface against the raster surface: the SVG document, drawn by Qt's SVG renderer, shows
// the pixels the raster surface paints, up to antialiased edges.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Layout.h"
#include "MessageWords.h"
#include "PageDrawing.h"
#include "Pictures.h"
#include "RasterSurface.h"
#include "RunState.h"
#include "ScriptedRun.h"
#include "SvgSurface.h"

namespace {

QImage RasterOf(const RasterSurface& s) {
  QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y) {
    std::copy_n(s.Pixels() + y * s.Stride(), s.Width(), reinterpret_cast<QRgb*>(image.scanLine(y)));
  }
  return image;
}

// The document as Qt's SVG renderer paints it over white, antialiased, at its own size.
QImage Rasterise(const std::string& svg, int w, int h) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (!renderer.isValid()) return image;
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// Each channel of the picture averaged over the (2r+1)^2 pixels around each pixel.
std::vector<int> Blurred(const QImage& image, int r) {
  const int w = image.width();
  const int h = image.height();
  std::vector<int> out(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sum[3] = {0, 0, 0};
      int n = 0;
      for (int v = std::max(0, y - r); v <= std::min(h - 1, y + r); ++v) {
        for (int u = std::max(0, x - r); u <= std::min(w - 1, x + r); ++u) {
          const QRgb p = image.pixel(u, v);
          sum[0] += qRed(p);
          sum[1] += qGreen(p);
          sum[2] += qBlue(p);
          ++n;
        }
      }
      for (int c = 0; c < 3; ++c) out[(static_cast<std::size_t>(y) * w + x) * 3 + c] = sum[c] / n;
    }
  }
  return out;
}

// How far two pictures of one size differ once antialiasing is smoothed away: the share of
// pixels whose 3 x 3 average differs by more than a quarter of the full range in some channel,
// and the largest such difference.
struct Difference {
  double share = 0;
  int largest = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
  const std::vector<int> pa = Blurred(a, 1);
  const std::vector<int> pb = Blurred(b, 1);
  int far = 0;
  Difference d;
  for (std::size_t i = 0; i < pa.size(); i += 3) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(pa[i + c] - pb[i + c]));
    d.largest = std::max(d.largest, most);
    if (most > 64) ++far;
  }
  d.share = pa.empty() ? 0 : double(far) / double(pa.size() / 3);
  return d;
}

// The same drawing on both surfaces; returns the difference of the pictures.
template <typename Draw>
Difference DrawBoth(int w, int h, Draw draw, std::string* svgOut = nullptr) {
  RasterSurface raster(w, h);
  draw(raster);
  SvgSurface svg(w, h);
  draw(svg);
  const std::string document = svg.Document();
  if (svgOut != nullptr) *svgOut = document;
  return Compare(RasterOf(raster), Rasterise(document, w, h));
}

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

// A five-pointed star drawn in one stroke: its middle is inside twice, so even-odd leaves it
// empty. Then outlines, wide pens, ellipses with and without a pen, rectangles.
void DrawFigures(DrawSurface& s) {
  s.SelectObject(s.CreateSolidBrush(kRed));
  s.SelectObject(s.GetStockObject(kStockNullPen));
  const IntPoint star[5] = {{40, 4}, {62, 74}, {4, 30}, {76, 30}, {18, 74}};
  s.Polygon(star, 5);
  s.SelectObject(s.GetStockObject(kStockBlackPen));
  const IntPoint box[4] = {{90, 10}, {150, 14}, {146, 60}, {94, 56}};
  s.Polygon(box, 4);
  s.SelectObject(s.CreatePen(5, kGreen));
  const IntPoint zigzag[5] = {{10, 100}, {40, 130}, {70, 95}, {100, 140}, {150, 110}};
  s.Polyline(zigzag, 5);
  s.SelectObject(s.CreateSolidBrush(kBlue));
  s.Ellipse(100, 70, 150, 100);
  s.SelectObject(s.CreatePen(1, 0x404040));
  s.Ellipse(20, 140, 70, 170);
  s.SelectObject(s.GetStockObject(kStockNullPen));
  s.Ellipse(90, 150, 140, 176);
  s.SelectObject(s.CreatePen(0, 0));
  s.MoveTo(5, 178);
  s.LineTo(150, 150);
  s.MoveTo(152, 5);
  s.LineTo(152, 175);
  s.FillRect(158, 10, 170, 170, s.CreateSolidBrush(kGreen));
}

TEST(SvgSurface, FiguresLookAsOnTheRasterSurface) {
  std::string svg;
  const Difference d = DrawBoth(180, 180, DrawFigures, &svg);
  // Wide pens are drawn a little wider across slanted lines on the raster surface.
  EXPECT_LT(d.share, 0.015) << "largest " << d.largest;

  // The comparison sees a wrong fill rule: the star's middle filled, or the fill half a pixel
  // off everywhere.
  RasterSurface raster(180, 180);
  DrawFigures(raster);
  std::string nonzero = svg;
  nonzero.replace(nonzero.find("evenodd"), 7, "nonzero");
  EXPECT_GT(Compare(RasterOf(raster), Rasterise(nonzero, 180, 180)).share, 0.02);
  EXPECT_EQ(raster.PixelAt(40, 40), 0xFFFFFFu);  // the star's middle stays white
}

// Starting faces and bred ones, alone on their background as Export As writes them, at the
// grid's cell, the export size and the big output picture.
TEST(SvgSurface, FacesLookAsOnTheRasterSurface) {
  auto run = std::make_unique<RunState>(MIMIC_SOURCE_DIR "/Data");
  ASSERT_FALSE(run->LoadError()) << Words(run->LoadError());
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  const RecordAddress marks[3][2] = {{{0, 3}, {0, 17}}, {{1, 0}, {0, 9}}, {{2, 5}, {2, 11}}};
  for (const auto& m : marks) {
    ASSERT_TRUE(EnterMarks(
        *run, m, 2, screen, [](const Message&) {}, [](const Message&) {}));
  }
  struct Case {
    int g, p, side;
  };
  const Case cases[] = {{0, 0, 150},  {0, 7, 300}, {0, 21, 600}, {1, 4, 300},
                        {2, 13, 300}, {3, 2, 150}, {3, 30, 600}};
  for (const Case& c : cases) {
    const Individual face = run->archive.At(c.g, c.p);
    const int width = LineWidthForSize(c.side);
    const Difference d = DrawBoth(c.side, c.side, [&](DrawSurface& s) {
      Individual copy = face;
      DrawFaceAlone(copy, s, c.side, width);
    });
    EXPECT_LT(d.share, 0.01) << "face " << c.g << ":" << c.p << " at " << c.side;
  }
}

}  // namespace

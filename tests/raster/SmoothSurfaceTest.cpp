// SmoothSurface: made exact it paints what RasterSurface paints; smooth, edges get the share of
// the pixel the figure covers and nothing else changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "CoverageFill.h"
#include "RasterSurface.h"
#include "SmoothSurface.h"

namespace {

// A few of every kind of call, thin and wide pens, fills, a clip.
void DrawSample(DrawSurface& s) {
  const GdiHandle red = s.CreatePen(1, 0x0000FF);
  const GdiHandle wide = s.CreatePen(3, 0x00FF00);
  const GdiHandle blue = s.CreateSolidBrush(0xFF0000);
  s.SelectObject(red);
  s.SelectObject(blue);
  s.MoveTo(2, 3);
  s.LineTo(37, 17);
  const IntPoint star[] = {{20, 2}, {26, 36}, {4, 12}, {36, 12}, {14, 36}};
  s.Polygon(star, 5);
  s.Ellipse(5, 20, 30, 38);
  s.SelectObject(wide);
  const IntPoint zig[] = {{1, 38}, {10, 30}, {20, 38}, {30, 28}};
  s.Polyline(zig, 4);
  s.SetClipRect(0, 0, 20, 40);
  s.FillRect(15, 0, 25, 5, blue);
  s.ClearClipRect();
  s.SelectObject(s.GetStockObject(kStockBlackPen));
  s.SelectObject(s.GetStockObject(kStockWhiteBrush));
  s.DeleteObject(red);
  s.DeleteObject(wide);
  s.DeleteObject(blue);
}

TEST(SmoothSurface, MadeExactItIsTheExactDrawing) {
  RasterSurface exact(40, 40);
  SmoothSurface one(40, 40, false);
  DrawSample(exact);
  DrawSample(one);
  const RasterSurface& shown = one.Picture();
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(shown.PixelAt(x, y), exact.PixelAt(x, y)) << x << "," << y;
  }
}

TEST(SmoothSurface, EdgesArePartlyCoveredAndTheRestIsExact) {
  SmoothSurface smooth(40, 40);
  const GdiHandle black = smooth.CreatePen(1, 0x000000);
  smooth.SelectObject(black);
  // A level line covers its row whole, as the 1-pixel line does.
  smooth.MoveTo(5, 10);
  smooth.LineTo(30, 10);
  // A steep edge: the pixels beside it are grey, neither white nor black.
  smooth.MoveTo(5, 20);
  smooth.LineTo(30, 31);
  const RasterSurface& shown = smooth.Picture();
  for (int x = 6; x < 29; ++x) {
    EXPECT_EQ(shown.PixelAt(x, 10), 0x000000u) << x;
    EXPECT_EQ(shown.PixelAt(x, 9), 0xFFFFFFu) << x;
    EXPECT_EQ(shown.PixelAt(x, 11), 0xFFFFFFu) << x;
  }
  int grey = 0;
  for (int y = 19; y <= 32; ++y) {
    for (int x = 4; x <= 31; ++x) {
      const ColorRef p = shown.PixelAt(x, y);
      if (p != 0 && p != 0xFFFFFFu) ++grey;
    }
  }
  EXPECT_GT(grey, 20);
  // Far from every figure the picture is untouched, and a later call updates only its part.
  EXPECT_EQ(shown.PixelAt(35, 2), 0xFFFFFFu);
  const GdiHandle fill = smooth.CreateSolidBrush(0x00FF00);
  smooth.FillRect(0, 0, 3, 3, fill);
  EXPECT_EQ(smooth.Picture().PixelAt(1, 1), 0x00FF00u);
  EXPECT_EQ(smooth.Picture().PixelAt(6, 10), 0x000000u);
}

// Figures far past the picture (a face drawn wildly off its place) cost no more than their part
// on the picture, and that part is drawn.
TEST(SmoothSurface, FiguresFarOffThePictureDrawOnlyTheirPartOnIt) {
  SmoothSurface smooth(40, 40);
  const GdiHandle pen = smooth.CreatePen(1, 0x000000);
  smooth.SelectObject(pen);
  smooth.MoveTo(-2000000000, 20);
  smooth.LineTo(2000000000, 20);  // across the picture: its row
  smooth.MoveTo(5, -2000000000);
  smooth.LineTo(5, -1000000000);  // above it
  const IntPoint wide[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  smooth.Polygon(wide, 3);  // covers the picture, filled white, its edges off it
  const RasterSurface& shown = smooth.Picture();
  EXPECT_EQ(shown.PixelAt(10, 10), 0xFFFFFFu);
  EXPECT_EQ(shown.PixelAt(5, 20), 0xFFFFFFu);  // the white fill went over the first line
  smooth.MoveTo(-2000000000, 20);
  smooth.LineTo(2000000000, 20);
  EXPECT_EQ(smooth.Picture().PixelAt(5, 20), 0x000000u);
  EXPECT_EQ(smooth.Picture().PixelAt(5, 21), 0xFFFFFFu);
}

}  // namespace

namespace {

// The ink a figure leaves, in pixels: the sum over the picture of each pixel's darkness.
double Ink(const std::vector<std::uint32_t>& pixels) {
  double sum = 0;
  for (std::uint32_t p : pixels) sum += (255 - (p & 0xFF)) / 255.0;
  return sum;
}

// The filler spreads each figure's area over the pixels it covers: a triangle and a ring
// (a hole under the non-zero rule, the same ring under even-odd) leave their areas' worth of ink,
// and a square on whole pixels leaves no partly covered pixel.
TEST(CoverageFiller, LeavesEachFiguresArea) {
  struct Case {
    std::vector<std::vector<CoveragePoint>> outlines;  // the first positive, the rest holes
    bool nonZero;
    double area;
  };
  const std::vector<CoveragePoint> big = {{4.2, 3.7}, {36.5, 3.7}, {36.5, 35.1}, {4.2, 35.1}};
  const std::vector<CoveragePoint> hole = {{10.3, 10.6}, {30.1, 10.6}, {30.1, 28.9}, {10.3, 28.9}};
  const Case cases[] = {
      {{{{3.3, 2.1}, {37.8, 9.4}, {12.6, 38.2}}}, false, 0},
      {{big, hole}, true, 32.3 * 31.4 - 19.8 * 18.3},
      {{big, hole}, false, 32.3 * 31.4 - 19.8 * 18.3},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> pixels(40 * 40, 0xFFFFFFFFu);
    PixelTarget target{pixels.data(), 40, 40, 40, 0, 0, 40, 40};
    CoverageFiller filler;
    filler.AddOutline(c.outlines[0].data(), static_cast<int>(c.outlines[0].size()), true);
    for (std::size_t i = 1; i < c.outlines.size(); ++i) {
      filler.AddHole(c.outlines[i].data(), static_cast<int>(c.outlines[i].size()));
    }
    filler.Fill(target, 0xFF000000u, c.nonZero);
    double area = c.area;
    if (area == 0) {  // the triangle's, by the shoelace formula
      const auto& p = c.outlines[0];
      area =
          std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) /
          2;
    }
    // Sample rows a quarter pixel apart place each edge to within an eighth of a pixel up or
    // down, so the ink is off by at most an eighth of the outlines' length (across the rows it
    // is exact).
    double length = 0;
    for (const auto& outline : c.outlines) {
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const CoveragePoint& a = outline[i];
        const CoveragePoint& b = outline[(i + 1) % outline.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
      }
    }
    EXPECT_NEAR(Ink(pixels), area, length / 8);
  }
  std::vector<std::uint32_t> pixels(20 * 20, 0xFFFFFFFFu);
  PixelTarget target{pixels.data(), 20, 20, 20, 0, 0, 20, 20};
  const CoveragePoint square[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  CoverageFiller filler;
  filler.AddOutline(square, 4);
  filler.Fill(target, 0xFF000000u, false);
  for (std::uint32_t p : pixels) EXPECT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu);
  EXPECT_NEAR(Ink(pixels), 100, 1e-9);
}

}  // namespace

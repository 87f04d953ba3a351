// SmoothSurface: with one sample a pixel it paints exactly what RasterSurface paints; with more,
// edges get the share of the pixel the figure covers and nothing else changes.
#include <gtest/gtest.h>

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

TEST(SmoothSurface, OneSampleAPixelIsTheExactDrawing) {
  RasterSurface exact(40, 40);
  SmoothSurface one(40, 40, 1);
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

}  // namespace

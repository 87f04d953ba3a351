// PainterSurface: the device context's conventions that QPainter can be made to follow.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>

#include "PainterSurface.h"

namespace {

constexpr ColorRef kRed = 0x0000FF;

// Draws on a white w x h picture through a PainterSurface and returns the picture.
template <typename Draw>
QImage Paint(int w, int h, Draw draw) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterSurface surface(painter);
  draw(surface);
  painter.end();
  return image;
}

// The smallest rectangle holding every pixel that is not white.
QRect Inked(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(PainterSurface, OnePixelLinesLeaveTheirEndOut) {
  const QImage right = Paint(20, 10, [](DrawSurface& s) {
    s.MoveTo(2, 3);
    s.LineTo(12, 3);
  });
  EXPECT_EQ(Inked(right), QRect(2, 3, 10, 1));
  const QImage up = Paint(20, 20, [](DrawSurface& s) {
    s.MoveTo(5, 15);
    s.LineTo(5, 4);
  });
  EXPECT_EQ(Inked(up), QRect(5, 5, 1, 11));
  const IntPoint corner[3] = {{2, 2}, {9, 2}, {9, 8}};
  const QImage polyline = Paint(20, 20, [&](DrawSurface& s) { s.Polyline(corner, 3); });
  EXPECT_EQ(Inked(polyline), QRect(2, 2, 8, 6));
  // A zero-length line paints nothing with a thin pen, the pen's dot with a wide one.
  const QImage none = Paint(10, 10, [](DrawSurface& s) {
    s.MoveTo(5, 5);
    s.LineTo(5, 5);
  });
  EXPECT_TRUE(Inked(none).isEmpty());
  const QImage dot = Paint(12, 12, [](DrawSurface& s) {
    s.SelectObject(s.CreatePen(4, 0));
    s.MoveTo(5, 5);
    s.LineTo(5, 5);
  });
  EXPECT_GE(Inked(dot).width(), 3);
}

TEST(PainterSurface, FillRectAndEllipseKeepToTheirExtent) {
  const QImage fill =
      Paint(12, 12, [](DrawSurface& s) { s.FillRect(8, 9, 2, 3, s.CreateSolidBrush(kRed)); });
  EXPECT_EQ(Inked(fill), QRect(2, 3, 6, 6));
  EXPECT_EQ(fill.pixel(2, 3), qRgb(255, 0, 0));
  for (bool pen : {true, false}) {
    const QImage ellipse = Paint(30, 30, [&](DrawSurface& s) {
      if (!pen) s.SelectObject(s.GetStockObject(kStockNullPen));
      s.SelectObject(s.CreateSolidBrush(kRed));
      s.Ellipse(3, 4, 23, 16);
    });
    EXPECT_EQ(Inked(ellipse), QRect(3, 4, 20, 12)) << (pen ? "pen" : "null pen");
  }
}

TEST(PainterSurface, NullObjectsPaintNothing) {
  const IntPoint p[3] = {{1, 1}, {18, 2}, {5, 17}};
  const QImage image = Paint(20, 20, [&](DrawSurface& s) {
    s.SelectObject(s.GetStockObject(kStockNullPen));
    s.SelectObject(s.GetStockObject(kStockNullBrush));
    s.Polygon(p, 3);
    s.Polyline(p, 3);
    s.Ellipse(2, 2, 15, 15);
    s.MoveTo(0, 0);
    s.LineTo(19, 19);
    s.FillRect(0, 0, 20, 20, s.GetStockObject(kStockNullBrush));
  });
  EXPECT_TRUE(Inked(image).isEmpty());
}

// Figures in every style that reach past all four sides of a 40 x 40 picture.
void DrawFigures(DrawSurface& s) {
  s.SelectObject(s.CreateSolidBrush(kRed));
  const IntPoint star[5] = {{-10, 20}, {50, 5}, {8, 48}, {20, -9}, {35, 45}};
  s.Polygon(star, 5);
  s.SelectObject(s.CreatePen(5, 0x00FF00));
  s.Ellipse(-6, 10, 30, 52);
  s.Polyline(star, 5);
  s.SelectObject(s.CreatePen(1, 0xFF0000));
  s.MoveTo(-20, 3);
  s.LineTo(60, 37);
  s.FillRect(30, -5, 45, 12, s.CreateSolidBrush(0x808080));
}

// The painter's clip keeps exactly the pixels of the unclipped drawing inside the rectangle.
TEST(PainterSurface, ClipRectangleKeepsExactlyThePixelsInsideIt) {
  struct Case {
    const char* name;
    IntRect set;
    QRect open;
  };
  const Case cases[] = {
      {"inside", {5, 7, 30, 22}, QRect(5, 7, 25, 15)},
      {"corners swapped", {30, 22, 5, 7}, QRect(5, 7, 25, 15)},
      {"over the bottom right", {12, 9, 99, 99}, QRect(12, 9, 28, 31)},
      {"whole number range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, QRect(0, 0, 40, 40)},
      {"no height", {5, 20, 30, 20}, QRect()},
  };
  const QImage whole = Paint(40, 40, DrawFigures);
  ASSERT_EQ(Inked(whole), QRect(0, 0, 40, 40));
  for (const Case& c : cases) {
    const QImage clipped = Paint(40, 40, [&](DrawSurface& s) {
      s.SetClipRect(c.set.left, c.set.top, c.set.right, c.set.bottom);
      DrawFigures(s);
      s.ClearClipRect();
    });
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const QRgb expected = c.open.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 255, 255);
        ASSERT_EQ(clipped.pixel(x, y), expected) << c.name << ", pixel " << x << "," << y;
      }
    }
  }
}

// A painter may come with a clip of its own (printing clips to the view's area): the surface's
// rectangle narrows it, clearing the rectangle brings it back, and the painter leaves the
// surface with its own clip as it was.
TEST(PainterSurface, ClipRectangleNarrowsThePaintersOwnClip) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setClipRect(QRect(0, 0, 20, 40));
  {
    PainterSurface s(painter);
    const GdiHandle red = s.CreateSolidBrush(kRed);
    s.SetClipRect(10, 10, 30, 30);
    s.FillRect(0, 0, 40, 40, red);
    EXPECT_EQ(Inked(image), QRect(10, 10, 10, 20));
    s.ClearClipRect();
    s.FillRect(0, 0, 40, 40, red);
    EXPECT_EQ(Inked(image), QRect(0, 0, 20, 40));
    s.SetClipRect(0, 0, 5, 5);  // still set when the surface goes
  }
  EXPECT_TRUE(painter.hasClipping());
  EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 20, 40));
  painter.fillRect(QRect(0, 0, 40, 40), Qt::blue);
  painter.end();
  EXPECT_EQ(image.pixel(19, 39), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(20, 0), qRgb(255, 255, 255));
}

}  // namespace

// PainterSurface: the device context's conventions that QPainter can be made to follow.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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

}  // namespace

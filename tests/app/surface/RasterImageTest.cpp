// The raster surface seen through Qt: the image reads the surface's own pixels, the copy to a
// painter leaves them unchanged, and the picture files read back through Qt's readers as the
// same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "RasterImage.h"
#include "TestFiles.h"

namespace {

// Compares what the raster surface holds with what Qt sees of it in memory, after a blit and after
// saving. Three of the tests share the picture drawn here, whose colours have unequal red, green
// and blue parts, so that swapped channels would fail the comparisons.
void Draw(RasterSurface& s) {
  s.Clear(MakeColorRef(1, 2, 3));
  s.SelectObject(s.CreatePen(3, MakeColorRef(250, 0, 7)));
  s.MoveTo(2, 2);
  s.LineTo(9, 6);
  s.SelectObject(s.CreateSolidBrush(MakeColorRef(9, 200, 90)));
  s.Ellipse(1, 5, 7, 9);
}

TEST(RasterImage, TheImageReadsTheSurfacesPixelsInPlace) {
  RasterSurface s(12, 9);
  Draw(s);
  const QImage image = ImageOf(s);
  ASSERT_EQ(image.size(), QSize(12, 9));
  // Equal addresses show that no copy was made, so the image is usable only while the surface and
  // its pixels exist.
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(s.Pixels()));
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_EQ(MakeColorRef(qRed(p), qGreen(p), qBlue(p)), s.PixelAt(x, y)) << x << "," << y;
    }
  }
  const RasterSurface empty(0, 5);
  EXPECT_TRUE(ImageOf(empty).isNull());
}

TEST(RasterImage, BlitCopiesThePixelsUnchanged) {
  RasterSurface s(12, 9);
  Draw(s);
  QImage target(20, 20, QImage::Format_ARGB32);
  target.fill(Qt::transparent);
  {
    QPainter painter(&target);
    BlitRaster(painter, s, 4, 5);
  }
  EXPECT_EQ(target.copy(4, 5, 12, 9).convertToFormat(QImage::Format_RGB32), ImageOf(s));
  // The pixel just left of the copied area keeps its alpha of 0, so the blit did not spill over
  // that edge.
  EXPECT_EQ(qAlpha(target.pixel(3, 5)), 0);
}

TEST(RasterImage, BlitOfADoubleDensityPictureFillsTheSameLogicalArea) {
  RasterSurface s(8, 6);
  s.Clear(MakeColorRef(255, 0, 0));
  QImage target(10, 10, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    QPainter painter(&target);
    BlitRaster(painter, s, 1, 1, 2.0);
  }
  // 8 x 6 pixels at density 2 cover 4 x 3 units from (1,1), so (4,3) is the last red pixel and its
  // right and lower neighbours stay white.
  EXPECT_EQ(target.pixel(4, 3), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(5, 3), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(4, 4), qRgb(255, 255, 255));
}

TEST(RasterImage, SavedPicturesReadBackAsTheSamePixels) {
  TempDir dir;
  RasterSurface s(12, 9);
  Draw(s);
  for (const char* name : {"face.bmp", "face.png"}) {
    ASSERT_TRUE(s.SaveImage((dir / name).c_str())) << name;
    const QImage read(QString::fromStdString(dir / name));
    ASSERT_FALSE(read.isNull()) << name;
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), ImageOf(s)) << name;
    EXPECT_EQ(read.dotsPerMeterX(), 3937) << name;
  }
}

}  // namespace

// The raster surface shown through Qt.
#include "RasterImage.h"

#include <QPainter>

QImage ImageOf(const RasterSurface& surface) {
  if (surface.Pixels() == nullptr) return QImage();
  // Stride() counts four-byte pixels, while QImage takes bytes per line: a stride of 152 becomes
  // 608.
  return QImage(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(), surface.Height(),
                static_cast<qsizetype>(surface.Stride() * 4), QImage::Format_RGB32);
}

void BlitRaster(QPainter& painter, const RasterSurface& surface, int x, int y,
                double devicePixelRatio) {
  QImage image = ImageOf(surface);
  if (image.isNull()) return;
  // At ratio 2, an image 300 pixels wide covers 150 logical units.
  image.setDevicePixelRatio(devicePixelRatio);
  const QPainter::CompositionMode mode = painter.compositionMode();
  // Source mode overwrites the destination instead of blending; the caller's mode is restored
  // after the draw.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(x, y), image);
  painter.setCompositionMode(mode);
}

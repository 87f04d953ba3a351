// Printing through the printer's painter.
#include "ViewPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "RasterSurface.h"

bool PrintDrawing(QPrinter& printer, int clientWidth, int clientHeight,
                  const std::function<void(DrawSurface&)>& draw) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  if (clientWidth > 0 && clientHeight > 0) {
    const double scale =
        std::min(double(page.width()) / clientWidth, double(page.height()) / clientHeight);
    painter.scale(scale, scale);
  }
  RasterSurface surface(clientWidth, clientHeight);
  draw(surface);
  surface.BitBlt(painter, 0, 0);
  painter.end();
  return true;
}

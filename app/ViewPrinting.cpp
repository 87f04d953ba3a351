// Printing through the printer's painter.
#include "ViewPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "PainterSurface.h"

bool PrintDrawing(QPrinter& printer, int clientWidth, int clientHeight,
                  const std::function<void(DrawSurface&)>& draw) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The drawing is made for the view's client size in pixels; the page has many more device
  // pixels, so the painter scales it to the page, keeping its proportions.
  const QRect page = painter.viewport();
  if (clientWidth > 0 && clientHeight > 0) {
    const double scale =
        std::min(double(page.width()) / clientWidth, double(page.height()) / clientHeight);
    painter.scale(scale, scale);
  }
  painter.setClipRect(QRect(0, 0, clientWidth, clientHeight));
  PainterSurface surface(painter);
  draw(surface);
  painter.end();
  return true;
}

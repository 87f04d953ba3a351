// Printing through the printer's painter.
#include "ViewPrinting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "PainterSurface.h"

QRectF PrintedArea(int drawingWidth, int drawingHeight, const QRect& page) {
  if (drawingWidth <= 0 || drawingHeight <= 0) return QRectF(page);
  const double scale =
      std::min(double(page.width()) / drawingWidth, double(page.height()) / drawingHeight);
  const double width = drawingWidth * scale;
  const double height = drawingHeight * scale;
  return QRectF(page.x() + (page.width() - width) / 2, page.y() + (page.height() - height) / 2,
                width, height);
}

bool PrintDrawing(QPrinter& printer, int clientWidth, int clientHeight,
                  const std::function<void(DrawSurface&)>& draw, const QString& heading) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The drawing is made for the view's client size in pixels; the page has many more device
  // pixels, so the painter scales it to the page, keeping its proportions, and centres it.
  QRect page = painter.viewport();
  if (!heading.isEmpty()) {
    // A 12-point line at the top of the page, the drawing under it.
    QFont font = painter.font();
    font.setPointSizeF(12);
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    painter.drawText(QRect(page.left(), page.top(), page.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);
    page.setTop(page.top() + 2 * line);
  }
  if (clientWidth > 0 && clientHeight > 0) {
    const QRectF area = PrintedArea(clientWidth, clientHeight, page);
    painter.translate(area.topLeft());
    painter.scale(area.width() / clientWidth, area.height() / clientHeight);
  }
  painter.setClipRect(QRect(0, 0, clientWidth, clientHeight));
  PainterSurface surface(painter);
  draw(surface);
  painter.end();
  return true;
}

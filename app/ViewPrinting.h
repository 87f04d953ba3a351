// Printing of a view's drawing: the drawing of a view of the given client size, made through
// the printer's own surface, scaled to fit the printable page and centred on it.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "DrawSurface.h"

class QPrinter;

// Where a drawing of the given size lands on the page: as large as the page allows (a wide one
// as wide as the page), keeping its proportions, centred both ways.
QRectF PrintedArea(int drawingWidth, int drawingHeight, const QRect& page);

// Starts a print job on the printer, draws one page with draw(surface) under the heading (a
// line naming the run and what is shown; none when empty) and ends the job. False when the
// printer could not be started.
bool PrintDrawing(QPrinter& printer, int clientWidth, int clientHeight,
                  const std::function<void(DrawSurface&)>& draw, const QString& heading = {});

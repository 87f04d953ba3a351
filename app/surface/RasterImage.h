// The raster surface's pixels seen by Qt: a QImage over the same buffer, and the copy of the
// picture onto a painter.
#pragma once

#include <QImage>

#include "RasterSurface.h"

class QPainter;

// A Format_RGB32 image that reads the surface's buffer in place (no copy); valid while the
// surface lives and keeps its size. Null for an empty surface.
QImage ImageOf(const RasterSurface& surface);
// Copies the whole picture, unchanged, to the painter with its top left at (x, y), in the
// painter's logical pixels; a picture of devicePixelRatio device pixels per logical pixel
// fills the same logical area as one of ratio 1.
void BlitRaster(QPainter& painter, const RasterSurface& surface, int x, int y,
                double devicePixelRatio = 1.0);

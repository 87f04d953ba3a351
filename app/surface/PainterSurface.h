// A drawing surface over any QPainter (printer, PDF, widget), following the device context's
// conventions as far as QPainter allows: for printing and for drawing straight onto a window.
#pragma once

#include <QPen>

#include "DrawSurface.h"

class QPainter;

class PainterSurface final : public DrawSurface {
 public:
  // Draws through the painter, which must outlive the surface; turns its antialiasing off.
  explicit PainterSurface(QPainter& painter);
  // Gives the painter back with the clip it came with.
  ~PainterSurface() override;

 protected:
  void DrawLine(IntPoint from, IntPoint to) override;
  void DrawPolyline(const IntPoint* points, int count) override;
  void DrawPolygon(const IntPoint* points, int count) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) override;
  // Intersects the painter's own clip (a printer page's, say) with the clip rectangle.
  void ClipRectChanged() override;

 private:
  // Sets the painter's pen from the selected one; false for the null pen.
  bool UsePen();
  // A one-pixel pen on a painter that only translates: lines can leave their end pixel out.
  bool ThinAndUntransformed() const;

  QPainter& painter_;
  // The painter's state was saved before the clip rectangle went on; restoring it takes the
  // rectangle off again.
  bool clipSaved_ = false;
};

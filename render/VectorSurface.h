// Device-context drawing turned into vector figures (paths, ellipses, a clip rectangle): the
// common part of the SVG and PDF surfaces, which only write the figures in their own syntax.
#pragma once

#include <string>
#include <vector>

#include "DrawSurface.h"

// A point of the picture in pixel units: pixel (x, y) is the square from (x, y) to
// (x + 1, y + 1), so a pixel's centre lies on a half.
struct VectorPoint {
  double x = 0.0;
  double y = 0.0;
};

// How a figure is painted: filled even-odd with one colour and/or stroked with round caps and
// joins; the stroke lies over the fill, as the device context edges a filled figure.
struct VectorPaint {
  bool fill = false;
  ColorRef fillColor = 0;
  bool stroke = false;
  ColorRef strokeColor = 0;
  int strokeWidth = 1;
};

// A rectangle of the picture, x0 <= x1 and y0 <= y1.
struct VectorRect {
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
};

// Places each call's figure where the raster surface paints its pixels: a line or outline runs
// through the centres of the pixels the device context paints, a polygon is filled where the
// device context tests the pixels' corners (so the fill sits half a pixel further), an ellipse
// spans its columns and rows. Antialiased edges and the few end pixels a thin line leaves out on
// the device context are the only differences.
class VectorSurface : public DrawSurface {
 protected:
  // A polyline, or a polygon when `closed`.
  virtual void WritePath(const VectorPoint* points, int count, bool closed,
                         const VectorPaint& paint) = 0;
  virtual void WriteEllipse(VectorPoint centre, double rx, double ry, const VectorPaint& paint) = 0;
  // Every later figure is cut to `clip`; null lets figures reach the whole picture again.
  virtual void WriteClip(const VectorRect* clip) = 0;

  void DrawLine(IntPoint from, IntPoint to) final;
  void DrawPolyline(const IntPoint* points, int count) final;
  void DrawPolygon(const IntPoint* points, int count) final;
  void DrawEllipse(int left, int top, int right, int bottom) final;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) final;
  void ClipRectChanged() final;

 private:
  // The selected pen as a stroke: none for the null pen, width 1 for widths 0 and 1.
  void UsePen(VectorPaint& paint) const;
  // Copies device points to pixel centres moved by `shift` on both axes, in the reused buffer.
  const VectorPoint* Centres(const IntPoint* points, int count, double shift);

  std::vector<VectorPoint> points_;
};

// Appends a number of the picture in the shortest plain form ("12", "-3.5", "0.125"): at most
// three decimals, always '.', whatever the locale.
void AppendVectorNumber(std::string& out, double value);

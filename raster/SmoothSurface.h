// A drawing surface that paints the same calls as RasterSurface with smooth (antialiased) edges:
// each figure's pixels are mixed with what is under them by the share of the pixel the figure
// covers (CoverageFill). For the screen and the exports that ask for it; the run's output
// pictures and every exact test stay on RasterSurface, and a surface made with smooth = false
// paints exactly what RasterSurface paints.
#pragma once

#include <cstdint>
#include <vector>

#include "CoverageFill.h"
#include "DrawSurface.h"
#include "RasterSurface.h"

class SmoothSurface final : public DrawSurface {
 public:
  // A width x height picture, white. Negative sizes count as 0.
  SmoothSurface(int width, int height, bool smooth = true);

  int Width() const { return picture_.Width(); }
  int Height() const { return picture_.Height(); }
  bool Smooth() const { return smooth_; }

  // Paints every pixel with the colour.
  void Clear(ColorRef color);
  // The picture drawn so far.
  const RasterSurface& Picture();
  // Writes the picture as RasterSurface::SaveImage does.
  bool SaveImage(const char* path) { return Picture().SaveImage(path); }

 protected:
  void DrawLine(IntPoint from, IntPoint to) override;
  void DrawPolyline(const IntPoint* points, int count) override;
  void DrawPolygon(const IntPoint* points, int count) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) override;
  void ClipRectChanged() override;

 private:
  // Draws the line segments kept back (see DrawLine).
  void FlushPath();
  // The exact surface's pen and brush made like this one's (smooth = false).
  void SyncObjects();
  // Width of the selected pen as drawn: 0 for the null pen, 1 for widths 0 and 1.
  int PenWidth() const;
  // A wide pen's stroke along the points: each segment and a round end at every point, one
  // figure (so that the overlaps are not mixed in twice).
  void Stroke(const CoveragePoint* points, int count, bool closed, int width, std::uint32_t pixel);
  // The points in pixel-index units, curves' staircases smoothed (see the definition).
  const CoveragePoint* Soften(const IntPoint* points, int count, bool closed);
  // An ellipse's outline as `count` points around centre (cx, cy).
  void AddEllipse(double cx, double cy, double rx, double ry, bool hole);

  bool smooth_;
  RasterSurface picture_;
  PixelTarget target_;  // the picture's pixels within the clip rectangle
  CoverageFiller filler_;
  // Both grow to the largest figure once, then stay.
  std::vector<CoveragePoint> scratch_;
  std::vector<CoveragePoint> softened_;
  // Connected 1-pixel segments drawn one LineTo at a time, kept until the path ends so that its
  // curves can be smoothed as a whole; with the pen they were drawn with.
  std::vector<IntPoint> path_;
  PenState pathPen_;
  PenState exactPen_;
  BrushState exactBrush_;
  bool synced_ = false;
};

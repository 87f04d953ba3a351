// A drawing surface that paints the same calls as RasterSurface with smooth (antialiased) edges:
// every call is drawn at a finer grid of samples and each pixel is the mean of its samples, the
// share of the pixel each colour covers. For the screen and the exports that ask for it; the
// pictures of the run's output and every exact test stay on RasterSurface.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DrawSurface.h"
#include "RasterSurface.h"

class SmoothSurface final : public DrawSurface {
 public:
  // Samples per pixel along each axis: 4 x 4 gives 17 levels of coverage per edge pixel, enough
  // that a 1-pixel line reads as one smooth stroke.
  static constexpr int kDefaultFactor = 4;

  // A width x height picture, white; `factor` samples per pixel along each axis (1 draws exactly
  // as RasterSurface does). Negative sizes count as 0.
  SmoothSurface(int width, int height, int factor = kDefaultFactor);

  int Width() const { return picture_.Width(); }
  int Height() const { return picture_.Height(); }
  int Factor() const { return factor_; }

  // Paints every pixel with the colour.
  void Clear(ColorRef color);
  // The picture, with every pixel drawn over since the last call brought up to date.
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
  // The sample under a pixel's centre (pixel centres are where the calls' points lie).
  IntPoint Fine(IntPoint p) const { return {p.x * factor_ + centre_, p.y * factor_ + centre_}; }
  // Gives the fine surface the pen and brush selected here, scaled.
  void SyncObjects();
  // A 1-pixel segment as `factor_` parallel sample lines across its minor axis.
  void ThinSegment(IntPoint from, IntPoint to);
  // Extends the part of the picture to bring up to date by pixels l..r-1 x t..b-1, within the
  // clip.
  void Touch(int left, int top, int right, int bottom);
  void TouchPoints(const IntPoint* points, int count);
  void Resolve(int left, int top, int right, int bottom);

  int factor_;
  int centre_;
  RasterSurface picture_;
  std::unique_ptr<RasterSurface> fine_;  // null for factor 1: the calls go to picture_
  std::vector<IntPoint> scratch_;        // grows to the longest figure once, then stays
  // What the fine surface has selected, made from this surface's pen and brush.
  PenState finePen_;
  BrushState fineBrush_;
  bool synced_ = false;
  IntRect dirty_;  // pixels drawn over since the last Picture()
};

// Smooth edges by coverage, straight into the picture's pixels.
#include "SmoothSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// A call's point is a pixel's centre.
CoveragePoint Centre(CoveragePoint p) {
  return {p.x + 0.5, p.y + 0.5};
}

// Neighbours this near (in pixels along either axis) are samples of one curve, whose points the
// renderer rounded to whole pixels.
constexpr int kCurveStep = 3;

// Room for `count` points; never shrinks, so that a figure smaller than the last one touches
// nothing.
void Reserve(std::vector<CoveragePoint>& points, int count) {
  if (points.size() < static_cast<std::size_t>(count))
    points.resize(static_cast<std::size_t>(count));
}

bool Near(IntPoint a, IntPoint b) {
  // In 64 bits: points far apart differ by more than an int holds.
  return std::abs(std::int64_t{a.x} - b.x) <= kCurveStep &&
         std::abs(std::int64_t{a.y} - b.y) <= kCurveStep;
}

}  // namespace

SmoothSurface::SmoothSurface(int width, int height, bool smooth)
    : smooth_(smooth), picture_(width, height) {
  target_.bits = picture_.MutablePixels();
  target_.width = picture_.Width();
  target_.height = picture_.Height();
  target_.stride = picture_.Stride();
  ClipRectChanged();
}

void SmoothSurface::Clear(ColorRef color) {
  path_.clear();
  picture_.Clear(color);
}

const RasterSurface& SmoothSurface::Picture() {
  FlushPath();
  return picture_;
}

void SmoothSurface::FlushPath() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  const int count = static_cast<int>(path_.size());
  const std::uint32_t pixel = RasterSurface::PixelOf(pathPen_.color);
  const CoveragePoint* soft = Soften(path_.data(), count, false);
  for (int i = 1; i < count; ++i) DrawCoverageLine(target_, soft[i - 1], soft[i], pixel);
  path_.clear();
}

void SmoothSurface::ClipRectChanged() {
  FlushPath();
  // The exact surface draws some figures in smooth mode too (see DrawPolygon).
  if (HasClipRect()) {
    const IntRect& c = ClipRect();
    picture_.SetClipRect(c.left, c.top, c.right, c.bottom);
  } else {
    picture_.ClearClipRect();
  }
  if (!smooth_) return;
  target_.left = 0;
  target_.top = 0;
  target_.right = target_.width;
  target_.bottom = target_.height;
  if (!HasClipRect()) return;
  const IntRect& c = ClipRect();
  target_.left = std::clamp(c.left, 0, target_.width);
  target_.top = std::clamp(c.top, 0, target_.height);
  target_.right = std::clamp(c.right, target_.left, target_.width);
  target_.bottom = std::clamp(c.bottom, target_.top, target_.height);
}

void SmoothSurface::SyncObjects() {
  const PenState& pen = SelectedPen();
  const BrushState& brush = SelectedBrush();
  if (!synced_ || pen.isNull != exactPen_.isNull || pen.width != exactPen_.width ||
      pen.color != exactPen_.color) {
    const GdiHandle made = pen.isNull ? picture_.GetStockObject(kStockNullPen)
                                      : picture_.CreatePen(pen.width, pen.color);
    picture_.DeleteObject(picture_.SelectObject(made));
    exactPen_ = pen;
  }
  if (!synced_ || brush.isNull != exactBrush_.isNull || brush.color != exactBrush_.color) {
    const GdiHandle made = brush.isNull ? picture_.GetStockObject(kStockNullBrush)
                                        : picture_.CreateSolidBrush(brush.color);
    picture_.DeleteObject(picture_.SelectObject(made));
    exactBrush_ = brush;
  }
  synced_ = true;
}

int SmoothSurface::PenWidth() const {
  const PenState& pen = SelectedPen();
  if (pen.isNull) return 0;
  return pen.width <= 1 ? 1 : pen.width;
}

const CoveragePoint* SmoothSurface::Soften(const IntPoint* points, int count, bool closed) {
  // A curve drawn as short segments between whole pixels steps like a staircase; each point
  // that lies between two near neighbours moves to the mean of itself (twice) and them, less
  // than a pixel, so that the curve runs as smoothly as the one it was sampled from. Corners
  // between long segments, and the ends of an open line, stay where they are.
  Reserve(softened_, count);
  for (int i = 0; i < count; ++i) {
    const IntPoint p = points[i];
    softened_[i] = {static_cast<double>(p.x), static_cast<double>(p.y)};
    const bool inner = closed || (i > 0 && i + 1 < count);
    if (!inner || count < 3) continue;
    const IntPoint before = points[(i + count - 1) % count];
    const IntPoint after = points[(i + 1) % count];
    if (!Near(before, p) || !Near(p, after)) continue;
    softened_[i] = {(before.x + 2.0 * p.x + after.x) / 4, (before.y + 2.0 * p.y + after.y) / 4};
  }
  return softened_.data();
}

void SmoothSurface::Stroke(const CoveragePoint* points, int count, bool closed, int width,
                           std::uint32_t pixel) {
  const double half = width / 2.0;
  // Round ends with about one point per pixel of their rim, at least 8.
  const int rim = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * half)), 8, 64);
  filler_.Clear();
  CoveragePoint quad[4];
  const int segments = closed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const CoveragePoint a = Centre(points[i]);
    const CoveragePoint b = Centre(points[(i + 1) % count]);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) continue;
    const double nx = -dy / length * half;
    const double ny = dx / length * half;
    quad[0] = {a.x + nx, a.y + ny};
    quad[1] = {b.x + nx, b.y + ny};
    quad[2] = {b.x - nx, b.y - ny};
    quad[3] = {a.x - nx, a.y - ny};
    filler_.AddOutline(quad, 4, true);
  }
  Reserve(scratch_, rim);
  for (int i = 0; i < count; ++i) {
    const CoveragePoint c = Centre(points[i]);
    for (int k = 0; k < rim; ++k) {
      const double angle = 2 * std::numbers::pi * k / rim;
      scratch_[k] = {c.x + half * std::cos(angle), c.y + half * std::sin(angle)};
    }
    filler_.AddOutline(scratch_.data(), rim, true);
  }
  filler_.Fill(target_, pixel, true);
}

void SmoothSurface::DrawLine(IntPoint from, IntPoint to) {
  if (!smooth_) {
    SyncObjects();
    picture_.MoveTo(from.x, from.y);
    picture_.LineTo(to.x, to.y);
    return;
  }
  const int width = PenWidth();
  if (width == 0) return;
  const PenState& pen = SelectedPen();
  if (width == 1) {
    // A segment that goes on from the last one with the same pen extends the path.
    const bool continues = !path_.empty() && path_.back().x == from.x && path_.back().y == from.y &&
                           pathPen_.color == pen.color && pathPen_.width <= 1;
    if (!continues) {
      FlushPath();
      path_.push_back(from);
      pathPen_ = pen;
    }
    path_.push_back(to);
    return;
  }
  FlushPath();
  const CoveragePoint two[2] = {{double(from.x), double(from.y)}, {double(to.x), double(to.y)}};
  Stroke(two, 2, false, width, RasterSurface::PixelOf(pen.color));
}

void SmoothSurface::DrawPolyline(const IntPoint* points, int count) {
  FlushPath();
  if (!smooth_) {
    SyncObjects();
    picture_.Polyline(points, count);
    return;
  }
  const int width = PenWidth();
  if (count < 2 || width == 0) return;
  const std::uint32_t pixel = RasterSurface::PixelOf(SelectedPen().color);
  const CoveragePoint* soft = Soften(points, count, false);
  if (width > 1) {
    Stroke(soft, count, false, width, pixel);
    return;
  }
  for (int i = 1; i < count; ++i) DrawCoverageLine(target_, soft[i - 1], soft[i], pixel);
}

void SmoothSurface::DrawPolygon(const IntPoint* points, int count) {
  FlushPath();
  if (!smooth_) {
    SyncObjects();
    picture_.Polygon(points, count);
    return;
  }
  if (count < 2) return;
  const CoveragePoint* soft = Soften(points, count, true);
  const int width = PenWidth();
  if (!SelectedBrush().isNull && count >= 3 && width == 1) {
    // Under a 1-pixel edge the fill's own edge is hidden: the exact fill, at a fraction of the
    // cost, and the edge drawn smooth over it.
    SyncObjects();
    const GdiHandle pen = picture_.SelectObject(picture_.GetStockObject(kStockNullPen));
    picture_.Polygon(points, count);
    picture_.SelectObject(pen);
  } else if (!SelectedBrush().isNull && count >= 3) {
    Reserve(scratch_, count);
    for (int i = 0; i < count; ++i) scratch_[i] = Centre(soft[i]);
    filler_.Clear();
    filler_.AddOutline(scratch_.data(), count);
    filler_.Fill(target_, RasterSurface::PixelOf(SelectedBrush().color), false);
  }
  if (width == 0) return;
  const std::uint32_t pixel = RasterSurface::PixelOf(SelectedPen().color);
  if (width > 1) {
    Stroke(soft, count, true, width, pixel);
    return;
  }
  for (int i = 0; i < count; ++i) DrawCoverageLine(target_, soft[i], soft[(i + 1) % count], pixel);
}

void SmoothSurface::AddEllipse(double cx, double cy, double rx, double ry, bool hole) {
  const int count = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * (rx + ry))), 12, 512);
  Reserve(scratch_, count);
  for (int k = 0; k < count; ++k) {
    const double angle = 2 * std::numbers::pi * k / count;
    scratch_[k] = {cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
  }
  if (hole) {
    filler_.AddHole(scratch_.data(), count);
  } else {
    filler_.AddOutline(scratch_.data(), count, true);
  }
}

void SmoothSurface::DrawEllipse(int left, int top, int right, int bottom) {
  FlushPath();
  if (!smooth_) {
    SyncObjects();
    picture_.Ellipse(left, top, right, bottom);
    return;
  }
  // The figure covers the pixels l..r-1 x t..b-1: the pen's edge lies inside that extent.
  const double l = std::min(left, right), r = std::max(left, right);
  const double t = std::min(top, bottom), b = std::max(top, bottom);
  const double cx = (l + r) / 2, cy = (t + b) / 2;
  const double rx = (r - l) / 2, ry = (b - t) / 2;
  if (rx <= 0 || ry <= 0) return;
  const int width = PenWidth();
  if (!SelectedBrush().isNull) {
    // Under the edge to half its width, so that no seam shows between them.
    const double inset = width / 2.0;
    if (rx > inset && ry > inset) {
      filler_.Clear();
      AddEllipse(cx, cy, rx - inset, ry - inset, false);
      filler_.Fill(target_, RasterSurface::PixelOf(SelectedBrush().color), true);
    }
  }
  if (width == 0) return;
  filler_.Clear();
  AddEllipse(cx, cy, rx, ry, false);
  if (rx > width && ry > width) AddEllipse(cx, cy, rx - width, ry - width, true);
  filler_.Fill(target_, RasterSurface::PixelOf(SelectedPen().color), true);
}

void SmoothSurface::DrawFillRect(int left, int top, int right, int bottom,
                                 const BrushState& brush) {
  FlushPath();
  if (!smooth_) {
    if (brush.isNull) return;
    const GdiHandle made = picture_.CreateSolidBrush(brush.color);
    picture_.FillRect(left, top, right, bottom, made);
    picture_.DeleteObject(made);
    return;
  }
  // Whole pixels: the exact fill is the smooth one.
  if (brush.isNull) return;
  const int l = std::min(left, right), r = std::max(left, right);
  const int t = std::max(std::min(top, bottom), target_.top);
  const int b = std::min(std::max(top, bottom), target_.bottom);
  const std::uint32_t pixel = RasterSurface::PixelOf(brush.color);
  for (int y = t; y < b; ++y) target_.FillSpan(y, l, r - 1, pixel);
}

// Device-context calls as vector figures, placed as the raster surface paints them.
#include "VectorSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A pen wider than any picture covers it anyway, as on the raster surface.
constexpr int kMaxPenWidth = 1 << 14;
// Clip sides beyond this reach past every picture; held here so that no writer meets a side
// that a reader takes as a huge float.
constexpr int kClipReach = 1 << 24;

VectorPoint Centre(IntPoint p) {
  return {p.x + 0.5, p.y + 0.5};
}

// Where a pen's strokes run, from the centres of the pixels it is drawn along: a wide pen's dot
// covers width x width pixels starting width/2 up and left, so an odd width is centred on the
// pixel and an even one on its top left corner.
double StrokeShift(int width) {
  return width > 1 && width % 2 == 0 ? -0.5 : 0.0;
}

// The stroke alone, or the fill alone, of a paint.
VectorPaint StrokeOf(const VectorPaint& paint) {
  VectorPaint stroke = paint;
  stroke.fill = false;
  return stroke;
}
VectorPaint FillOf(const VectorPaint& paint) {
  VectorPaint fill = paint;
  fill.stroke = false;
  return fill;
}

}  // namespace

void VectorSurface::UsePen(VectorPaint& paint) const {
  const PenState& pen = SelectedPen();
  paint.stroke = !pen.isNull;
  paint.strokeColor = pen.color;
  paint.strokeWidth = std::clamp(pen.width, 1, kMaxPenWidth);
}

const VectorPoint* VectorSurface::Centres(const IntPoint* points, int count, double shift) {
  points_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const VectorPoint c = Centre(points[i]);
    points_[static_cast<std::size_t>(i)] = {c.x + shift, c.y + shift};
  }
  return points_.data();
}

void VectorSurface::DrawLine(IntPoint from, IntPoint to) {
  VectorPaint paint;
  UsePen(paint);
  if (!paint.stroke) return;
  if (from.x == to.x && from.y == to.y) {
    // A zero-length line shows the pen's dot only when the pen is wide.
    if (paint.strokeWidth <= 1) return;
    const VectorPaint dot{true, paint.strokeColor, false, 0, 1};
    const double r = paint.strokeWidth / 2.0;
    const double shift = StrokeShift(paint.strokeWidth);
    const VectorPoint c = Centre(from);
    WriteEllipse({c.x + shift, c.y + shift}, r, r, dot);
    return;
  }
  const IntPoint ends[2] = {from, to};
  WritePath(Centres(ends, 2, StrokeShift(paint.strokeWidth)), 2, false, paint);
}

void VectorSurface::DrawPolyline(const IntPoint* points, int count) {
  if (count < 2) return;
  VectorPaint paint;
  UsePen(paint);
  if (!paint.stroke) return;
  WritePath(Centres(points, count, StrokeShift(paint.strokeWidth)), count, false, paint);
}

void VectorSurface::DrawPolygon(const IntPoint* points, int count) {
  if (count < 2) return;
  VectorPaint paint;
  UsePen(paint);
  const BrushState& brush = SelectedBrush();
  paint.fill = !brush.isNull;
  paint.fillColor = brush.color;
  if (!paint.fill && !paint.stroke) return;
  const double shift = paint.stroke ? StrokeShift(paint.strokeWidth) : 0.0;
  if (shift == 0.0) {
    WritePath(Centres(points, count, 0.0), count, true, paint);
    return;
  }
  // The fill and the outline lie half a pixel apart: two figures, the outline on top.
  if (paint.fill) WritePath(Centres(points, count, 0.0), count, true, FillOf(paint));
  WritePath(Centres(points, count, shift), count, true, StrokeOf(paint));
}

void VectorSurface::DrawEllipse(int left, int top, int right, int bottom) {
  const double l = std::min(left, right);
  const double r = std::max(left, right);
  const double t = std::min(top, bottom);
  const double b = std::max(top, bottom);
  if (l == r || t == b) return;
  VectorPaint paint;
  UsePen(paint);
  const BrushState& brush = SelectedBrush();
  paint.fill = !brush.isNull;
  paint.fillColor = brush.color;
  if (!paint.fill && !paint.stroke) return;
  const VectorPoint centre{(l + r) / 2, (t + b) / 2};
  if (paint.stroke) {
    // The outline runs through the centres of columns l..r-1 and rows t..b-1, the fill inside.
    const double rx = (r - l - 1) / 2;
    const double ry = (b - t - 1) / 2;
    const double shift = StrokeShift(paint.strokeWidth);
    if (shift == 0.0) {
      WriteEllipse(centre, rx, ry, paint);
      return;
    }
    if (paint.fill) WriteEllipse(centre, rx, ry, FillOf(paint));
    WriteEllipse({centre.x + shift, centre.y + shift}, rx, ry, StrokeOf(paint));
  } else {
    // Without a pen the fill covers the whole of those columns and rows.
    WriteEllipse(centre, (r - l) / 2, (b - t) / 2, paint);
  }
}

void VectorSurface::DrawFillRect(int left, int top, int right, int bottom,
                                 const BrushState& brush) {
  if (brush.isNull || left == right || top == bottom) return;
  // Columns l..r-1 and rows t..b-1: the pixels' squares, edge to edge.
  const double l = std::min(left, right);
  const double r = std::max(left, right);
  const double t = std::min(top, bottom);
  const double b = std::max(top, bottom);
  const VectorPoint corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
  const VectorPaint paint{true, brush.color, false, 0, 1};
  WritePath(corners, 4, true, paint);
}

void VectorSurface::ClipRectChanged() {
  if (!HasClipRect()) {
    WriteClip(nullptr);
    return;
  }
  const IntRect& clip = ClipRect();
  const VectorRect rect{
      static_cast<double>(std::clamp(clip.left, -kClipReach, kClipReach)),
      static_cast<double>(std::clamp(clip.top, -kClipReach, kClipReach)),
      static_cast<double>(std::clamp(clip.right, -kClipReach, kClipReach)),
      static_cast<double>(std::clamp(clip.bottom, -kClipReach, kClipReach)),
  };
  WriteClip(&rect);
}

void AppendVectorNumber(std::string& out, double value) {
  // Whole thousandths, written by hand: printf's decimal point follows the locale.
  const double scaled = std::round(value * 1000.0);
  if (!std::isfinite(scaled) || std::fabs(scaled) > 9e17) {
    out += '0';
    return;
  }
  auto thousandths = static_cast<std::int64_t>(scaled);
  if (thousandths < 0) {
    out += '-';
    thousandths = -thousandths;
  }
  out += std::to_string(thousandths / 1000);
  int fraction = static_cast<int>(thousandths % 1000);
  if (fraction == 0) return;
  char digits[4] = {char('0' + fraction / 100), char('0' + fraction / 10 % 10),
                    char('0' + fraction % 10), '\0'};
  int length = 3;
  while (digits[length - 1] == '0') --length;
  out += '.';
  out.append(digits, static_cast<std::size_t>(length));
}

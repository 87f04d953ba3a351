// Device-context drawing through QPainter calls.
#include "PainterSurface.h"

#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <algorithm>

namespace {

QColor ColorOf(ColorRef c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QPoint ToQt(IntPoint p) {
  return QPoint(p.x, p.y);
}

// The painter calls take a QPolygon; building one per call is the price of this surface, which
// serves printing, not the fast paths.
QPolygon PolygonOf(const IntPoint* points, int count) {
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i) polygon[i] = ToQt(points[i]);
  return polygon;
}

// The last pixel a one-pixel line from `from` to `to` paints (the device context leaves `to`
// out): one step back along the longer axis, the other coordinate rounded as the raster
// surface rounds it.
QPoint LastPixel(IntPoint from, IntPoint to) {
  const long long dx = static_cast<long long>(to.x) - from.x;
  const long long dy = static_cast<long long>(to.y) - from.y;
  const long long adx = dx < 0 ? -dx : dx;
  const long long ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const long long dm = xMajor ? adx : ady;
  const long long dn = xMajor ? ady : adx;
  const long long sn = xMajor ? (dy > 0) - (dy < 0) : (dx > 0) - (dx < 0);
  const long long bias = sn > 0 ? dm - 1 : dm;
  // k(i) = floor((2*i*dn + bias) / (2*dm)) at i = dm - 1; all terms fit since |d| < 2^33.
  const __int128 num = static_cast<__int128>(2) * (dm - 1) * dn + bias;
  const long long k = static_cast<long long>(num / (2 * dm));
  const long long m = xMajor ? to.x - (dx > 0 ? 1 : -1) : to.y - (dy > 0 ? 1 : -1);
  const long long n = (xMajor ? from.y : from.x) + sn * k;
  return xMajor ? QPoint(int(m), int(n)) : QPoint(int(n), int(m));
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterSurface::~PainterSurface() {
  if (clipSaved_ && painter_.isActive()) painter_.restore();
}

void PainterSurface::ClipRectChanged() {
  if (clipSaved_) {
    painter_.restore();
    clipSaved_ = false;
  }
  if (!HasClipRect()) return;
  painter_.save();
  clipSaved_ = true;
  // In the painter's logical coordinates, like every drawing call: under a printer's scale the
  // rectangle scales with the face. The painter's clipping loses a rectangle that reaches far
  // beyond any device, so the sides are held to a range wider than every page.
  constexpr int kReach = 1 << 24;
  const IntRect& clip = ClipRect();
  const int l = std::clamp(clip.left, -kReach, kReach);
  const int t = std::clamp(clip.top, -kReach, kReach);
  const QRect rect(l, t, std::clamp(clip.right, -kReach, kReach) - l,
                   std::clamp(clip.bottom, -kReach, kReach) - t);
  // Intersecting with no clip at all takes the rectangle alone.
  painter_.setClipRect(rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

bool PainterSurface::UsePen() {
  const PenState& state = SelectedPen();
  if (state.isNull) {
    painter_.setPen(Qt::NoPen);
    return false;
  }
  // Width 0 stays one device pixel under any transform, as it does on the device context;
  // wider pens are geometric, with round ends and joins.
  QPen pen(ColorOf(state.color));
  pen.setWidth(std::max(state.width, 0));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  return true;
}

bool PainterSurface::ThinAndUntransformed() const {
  return SelectedPen().width <= 1 && painter_.transform().type() <= QTransform::TxTranslate;
}

void PainterSurface::DrawLine(IntPoint from, IntPoint to) {
  if (!UsePen()) return;
  if (from.x == to.x && from.y == to.y) {
    // A zero-length line shows the pen's dot only when the pen is wide.
    if (SelectedPen().width > 1) painter_.drawPoint(ToQt(from));
    return;
  }
  painter_.drawLine(ToQt(from), ThinAndUntransformed() ? LastPixel(from, to) : ToQt(to));
}

void PainterSurface::DrawPolyline(const IntPoint* points, int count) {
  if (count < 2 || !UsePen()) return;
  if (ThinAndUntransformed()) {
    // Segment by segment, each leaving its end pixel out.
    for (int i = 0; i + 1 < count; ++i) {
      const IntPoint& a = points[i];
      const IntPoint& b = points[i + 1];
      if (a.x != b.x || a.y != b.y) painter_.drawLine(ToQt(a), LastPixel(a, b));
    }
    return;
  }
  const QPolygon polygon = PolygonOf(points, count);
  painter_.drawPolyline(polygon);
}

void PainterSurface::DrawPolygon(const IntPoint* points, int count) {
  if (count < 2) return;
  const QPolygon polygon = PolygonOf(points, count);
  const BrushState& brush = SelectedBrush();
  if (!brush.isNull) {
    // The device context fills the pixels whose corner point lies inside; QPainter tests the
    // pixel centre, so the fill goes half a pixel over.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColorOf(brush.color));
    painter_.translate(0.5, 0.5);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
    painter_.restore();
  }
  if (!UsePen()) return;
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterSurface::DrawEllipse(int left, int top, int right, int bottom) {
  const int l = std::min(left, right);
  const int r = std::max(left, right);
  const int t = std::min(top, bottom);
  const int b = std::max(top, bottom);
  if (l == r || t == b) return;
  const BrushState& brush = SelectedBrush();
  if (brush.isNull) {
    painter_.setBrush(Qt::NoBrush);
  } else {
    painter_.setBrush(ColorOf(brush.color));
  }
  if (UsePen()) {
    // The outline runs through the centres of columns l..r-1 and rows t..b-1.
    painter_.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
  } else if (!brush.isNull) {
    // Without a pen the fill covers the same columns and rows. QPainter's aliased ellipse fill
    // reaches exactly l..r-1 and t..b-1 with this rectangle (measured over many sizes).
    painter_.drawEllipse(QRectF(l - 0.25, t - 0.25, double(r) - l + 0.75, double(b) - t + 0.75));
  }
}

void PainterSurface::DrawFillRect(int left, int top, int right, int bottom,
                                  const BrushState& brush) {
  if (brush.isNull) return;
  const int l = std::min(left, right);
  const int t = std::min(top, bottom);
  const long long w = static_cast<long long>(std::max(left, right)) - l;
  const long long h = static_cast<long long>(std::max(top, bottom)) - t;
  if (w == 0 || h == 0) return;
  painter_.fillRect(QRectF(l, t, double(w), double(h)), ColorOf(brush.color));
}

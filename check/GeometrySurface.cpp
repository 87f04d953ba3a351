// The geometry-collecting surface: extents per step, the head outline, a coarse coverage map.
#include "GeometrySurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "OutlineShape.h"
#include "PortableMath.h"

namespace {

// The hairline's own fills, told apart from the hair elements (strands, discs, the crown
// block), which may be separate pieces by design.
bool IsHairlineStep(FaceStep step) {
  switch (step) {
    case FaceStep::kHairlineFill:
    case FaceStep::kTopPatch:
    case FaceStep::kSidePatches:
    case FaceStep::kSideLocks:
    case FaceStep::kHairMass:
      return true;
    default:
      return false;
  }
}

bool IsHairElementStep(FaceStep step) {
  return step == FaceStep::kHairBack || step == FaceStep::kHairMiddle ||
         step == FaceStep::kHairFront;
}

int ClampToInt(std::int64_t v, int lo, int hi) {
  return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
}

// std::clamp(std::ceil(x), -1.0, high) for an integer high: clamping first to the integer
// bounds and rounding up by truncation gives the same, without the general rounding.
int CeilWithin(double x, int high) {
  const double c = std::clamp(x, -1.0, static_cast<double>(high));
  const int t = static_cast<int>(c);  // towards zero: the ceiling already below zero
  return t + (t < c);
}

// Segments a-b and c-d share a point (crossing, touching or overlapping).
bool SegmentsMeet(IntPoint a, IntPoint b, IntPoint c, IntPoint d) {
  const auto side = [](IntPoint o, IntPoint p, IntPoint q) {
    const long long v = static_cast<long long>(p.x - o.x) * (q.y - o.y) -
                        static_cast<long long>(p.y - o.y) * (q.x - o.x);
    return (v > 0) - (v < 0);
  };
  const auto within = [](IntPoint p, IntPoint q, IntPoint r) {  // r in the box of p-q
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  const int d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && within(a, b, c)) || (d2 == 0 && within(a, b, d)) ||
         (d3 == 0 && within(c, d, a)) || (d4 == 0 && within(c, d, b));
}

}  // namespace

bool DrawnExtent::Overlaps(const DrawnExtent& o) const {
  return drawn && o.drawn && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
}

GeometrySurface::GeometrySurface()
    : cells_(new std::uint8_t[kMaxSide * kMaxSide + kCellPadding]()),
      crossings_(new std::int16_t[kCrossingCapacity]),
      rowStart_(new int[kMaxSide + 1]),
      rowDelta_(new int[kMaxSide + 1]()),
      fillEdges_(new FillEdge[kCrossingCapacity + 1]),
      rowPlaced_(new int[kMaxSide]) {
  Reset(kMaxSide);
}

void GeometrySurface::Reset(int side) {
  // Only the rows the last face filled hold anything: the whole map is empty after clearing
  // them, whatever the new side.
  if (dirtyTop_ < dirtyBottom_) {
    std::fill(cells_.get() + dirtyTop_ * side_, cells_.get() + dirtyBottom_ * side_,
              std::uint8_t{0});
  }
  dirtyTop_ = kMaxSide;
  dirtyBottom_ = 0;
  side_ = std::clamp(side, 16, kMaxSide);
  pending_.any = false;
  BeginStep(FaceStep::kHairlineFill);
  for (DrawnExtent& e : extents_) e = DrawnExtent{};
  headPolygons_ = 0;
  featurePointsOutside_ = 0;
  twistedFeatures_ = 0;
  neckCrossed_ = false;
  eyeStrokes_.Clear();
  noseStrokes_.Clear();
  headOutlineCount_ = 0;
  hairCells_ = DrawnExtent{};
  for (int y = 0; y < side_; ++y) headRows_[y].count = 0;
}

CoverKind GeometrySurface::KindAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= side_ || y >= side_) return CoverKind::kEmpty;
  return static_cast<CoverKind>(cells_[y * side_ + x]);
}

bool GeometrySurface::InHead(int x, int y) const {
  if (y < 0 || y >= side_) return false;
  const HeadRow& row = headRows_[y];
  for (int i = 0; i < row.count; ++i) {
    if (row.x0[i] <= x && x < row.x1[i]) return true;
  }
  return false;
}

bool GeometrySurface::HeadNear(int y, int x0, int x1) const {
  for (int r = std::max(y - 1, 0); r <= std::min(y + 1, side_ - 1); ++r) {
    const HeadRow& row = headRows_[r];
    for (int i = 0; i < row.count; ++i) {
      if (row.x0[i] <= x1 && x0 - 1 < row.x1[i]) return true;
    }
  }
  return false;
}

void GeometrySurface::AddHeadSpan(int y, int x0, int x1) {
  lastNoted_.valid = false;  // the head grew: corners measured against it may have come on
  HeadRow& row = headRows_[y];
  if (row.count < kMaxHeadSpans) {
    row.x0[row.count] = x0;
    row.x1[row.count] = x1;
    ++row.count;
    return;
  }
  row.x0[kMaxHeadSpans - 1] = std::min(row.x0[kMaxHeadSpans - 1], x0);
  row.x1[kMaxHeadSpans - 1] = std::max(row.x1[kMaxHeadSpans - 1], x1);
}

void GeometrySurface::BeginStep(FaceStep step) {
  FlushExtent();
  lastNoted_.valid = false;
  step_ = step;
  featureStep_ = !IsHairlineStep(step) && !IsHairElementStep(step) && step != FaceStep::kNeck &&
                 step != FaceStep::kHead;
}

DrawnExtent GeometrySurface::TotalExtent() const {
  FlushExtent();
  DrawnExtent all;
  for (const DrawnExtent& e : extents_) all.Add(e);
  return all;
}

// The kind a fill of the current step leaves (features are not filled into the map).
CoverKind GeometrySurface::KindForStep() const {
  if (IsHairlineStep(step_)) return CoverKind::kHair;
  if (IsHairElementStep(step_)) return CoverKind::kHairElement;
  if (step_ == FaceStep::kNeck) return CoverKind::kNeck;
  return CoverKind::kHead;
}

void GeometrySurface::MarkRowsFilled(int top, int bottom) {
  dirtyTop_ = std::min(dirtyTop_, top);
  dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

// Row y must lie within rows a MarkRowsFilled call has covered.
void GeometrySurface::FillSpan(int y, int x0, int x1, CoverKind kind) {
  if (x0 >= x1) return;
  std::memset(cells_.get() + y * side_ + x0, static_cast<int>(kind), x1 - x0);
  if (kind == CoverKind::kHead) AddHeadSpan(y, x0, x1);
  if (kind == CoverKind::kHair || kind == CoverKind::kHairElement) {
    hairCells_.Add(x0, y, x1, y + 1);
  }
}

int GeometrySurface::PenReach() const {
  // A pen of width w reaches w/2 beyond the path on either side.
  const PenState& pen = SelectedPen();
  return pen.isNull ? 0 : std::max(pen.width, 1) / 2;
}

void GeometrySurface::AddExtent(int left, int top, int right, int bottom, int grow) {
  PendingExtent& p = pending_;
  if (p.any && p.grow == grow) {
    p.left = std::min(p.left, left);
    p.top = std::min(p.top, top);
    p.right = std::max(p.right, right);
    p.bottom = std::max(p.bottom, bottom);
    return;
  }
  StartExtent(left, top, right, bottom, grow);
}

// Kept out of line, so that the usual case above needs no call and no saved registers.
[[gnu::noinline]] void GeometrySurface::StartExtent(int left, int top, int right, int bottom,
                                                    int grow) {
  FlushExtent();
  pending_ = PendingExtent{left, top, right, bottom, grow, true};
}

void GeometrySurface::FlushExtent() const {
  PendingExtent& p = pending_;
  if (!p.any) return;
  p.any = false;
  const auto widen = [](int v, int d) {
    return ClampToInt(static_cast<std::int64_t>(v) + d, -(1 << 30), 1 << 30);
  };
  extents_[static_cast<int>(step_)].Add(widen(p.left, -p.grow), widen(p.top, -p.grow),
                                        widen(p.right, p.grow + 1), widen(p.bottom, p.grow + 1));
}

bool GeometrySurface::OffHead(int x, int y) const {
  if (InHead(x, y)) return false;
  // One cell of tolerance: a point on the right or bottom edge of the head lies just outside
  // its filled cells.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (InHead(x + dx, y + dy)) return false;
    }
  }
  return true;
}

void GeometrySurface::NoteFeaturePoint(int x, int y) {
  if (!featureStep_) return;
  // A stroke's lines each start where the last one ended: that corner was just measured.
  if (!lastNoted_.valid || lastNoted_.x != x || lastNoted_.y != y) {
    lastNoted_ = NotedPoint{x, y, OffHead(x, y), true};
  }
  featurePointsOutside_ += lastNoted_.off;
}

void GeometrySurface::StrokeLog::Note(IntPoint from, IntPoint to) {
  if (segmentCount >= kMaxSegments) return;
  const bool continues = segmentCount > 0 && segments[segmentCount - 1].to.x == from.x &&
                         segments[segmentCount - 1].to.y == from.y;
  if (!continues && strokeCount < kMaxStrokes) strokeStart[strokeCount++] = segmentCount;
  if (continues || strokeCount < kMaxStrokes) segments[segmentCount++] = Segment{from, to};
}

void GeometrySurface::DrawLine(IntPoint from, IntPoint to) {
  AddExtent(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
            std::max(from.y, to.y), PenReach());
  // Most lines are hair, head and neck strokes, of which the extent is all that counts.
  if (featureStep_) NoteFeatureLine(from, to);
}

[[gnu::noinline]] void GeometrySurface::NoteFeatureLine(IntPoint from, IntPoint to) {
  if (step_ == FaceStep::kEyeLines) eyeStrokes_.Note(from, to);
  if (step_ == FaceStep::kNoseLines) noseStrokes_.Note(from, to);
  NoteFeaturePoint(from.x, from.y);
  NoteFeaturePoint(to.x, to.y);
}

bool GeometrySurface::StrokeLog::Cross(double minDegrees) const {
  // Segments (about a cell each) that a line must go on past a crossing for an x.
  constexpr int kArm = 2;
  // Strokes are tested pairwise, and only where their boxes meet.
  struct Box {
    int l, t, r, b;
  };
  Box boxes[kMaxStrokes];
  const auto strokeEnd = [&](int k) {
    return k + 1 < strokeCount ? strokeStart[k + 1] : segmentCount;
  };
  for (int k = 0; k < strokeCount; ++k) {
    Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (int i = strokeStart[k]; i < strokeEnd(k); ++i) {
      for (const IntPoint p : {segments[i].from, segments[i].to}) {
        b = Box{std::min(b.l, p.x), std::min(b.t, p.y), std::max(b.r, p.x), std::max(b.b, p.y)};
      }
    }
    boxes[k] = b;
  }
  for (int k1 = 0; k1 < strokeCount; ++k1) {
    for (int k2 = k1 + 1; k2 < strokeCount; ++k2) {
      const Box& a = boxes[k1];
      const Box& b = boxes[k2];
      if (a.l > b.r || b.l > a.r || a.t > b.b || b.t > a.b) continue;
      for (int i = strokeStart[k1]; i < strokeEnd(k1); ++i) {
        const Segment& s = segments[i];
        const Box sb{std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y),
                     std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)};
        if (sb.l > b.r || b.l > sb.r || sb.t > b.b || b.t > sb.b) continue;
        for (int j = strokeStart[k2]; j < strokeEnd(k2); ++j) {
          const Segment& t = segments[j];
          // Segments that cross share a point, so their boxes meet.
          if (std::max(t.from.x, t.to.x) < sb.l || std::min(t.from.x, t.to.x) > sb.r ||
              std::max(t.from.y, t.to.y) < sb.t || std::min(t.from.y, t.to.y) > sb.b) {
            continue;
          }
          if (minDegrees <= 0) {
            if (SegmentsCross(s.from, s.to, t.from, t.to)) return true;
            continue;
          }
          // Lines drawn a cell at a time cross as often through a shared cell corner as
          // between corners: for an x, meeting counts.
          if (!SegmentsMeet(s.from, s.to, t.from, t.to)) continue;
          // An x: both lines go on past the crossing, and not along each other.
          const bool arms = i - strokeStart[k1] >= kArm && strokeEnd(k1) - 1 - i >= kArm &&
                            j - strokeStart[k2] >= kArm && strokeEnd(k2) - 1 - j >= kArm;
          if (arms && CourseAngle(k1, i, k2, j) >= minDegrees) return true;
        }
      }
    }
  }
  return false;
}

double GeometrySurface::StrokeLog::CourseAngle(int strokeI, int i, int strokeJ, int j) const {
  // Three segments either side, within the stroke.
  constexpr int kReach = 3;
  const auto end = [&](int k) { return k + 1 < strokeCount ? strokeStart[k + 1] : segmentCount; };
  const auto course = [&](int k, int at, double* dx, double* dy) {
    const Segment& first = segments[std::max(strokeStart[k], at - kReach)];
    const Segment& last = segments[std::min(end(k) - 1, at + kReach)];
    *dx = last.to.x - first.from.x;
    *dy = last.to.y - first.from.y;
  };
  double ax, ay, bx, by;
  course(strokeI, i, &ax, &ay);
  course(strokeJ, j, &bx, &by);
  // Lines, not directions: 0..90 degrees.
  const double angle =
      std::abs(PortableAtan2(ax * by - ay * bx, ax * bx + ay * by)) * 180.0 / std::numbers::pi;
  return angle > 90 ? 180 - angle : angle;
}

bool GeometrySurface::HeadRowExtent(int y, int* x0, int* x1) const {
  if (y < 0 || y >= side_ || headRows_[y].count == 0) return false;
  const HeadRow& row = headRows_[y];
  *x0 = row.x0[0];
  *x1 = row.x1[0];
  for (int i = 1; i < row.count; ++i) {
    *x0 = std::min(*x0, row.x0[i]);
    *x1 = std::max(*x1, row.x1[i]);
  }
  return true;
}

void GeometrySurface::DrawPolyline(const IntPoint* points, int count) {
  for (int i = 0; i + 1 < count; ++i) DrawLine(points[i], points[i + 1]);
}

void GeometrySurface::DrawPolygon(const IntPoint* points, int count) {
  if (count <= 0) return;
  int l = points[0].x, t = points[0].y, r = l, b = t;
  for (int i = 0; i < count; ++i) {
    l = std::min(l, points[i].x);
    t = std::min(t, points[i].y);
    r = std::max(r, points[i].x);
    b = std::max(b, points[i].y);
  }
  if (featureStep_) {
    for (int i = 0; i < count; ++i) NoteFeaturePoint(points[i].x, points[i].y);
  }
  AddExtent(l, t, r, b, PenReach());
  if ((featureStep_ || step_ == FaceStep::kNeck) && !SelectedBrush().isNull) {
    const int n = std::min(count, kMaxOutline);
    std::copy(points, points + n, featureScratch_);
    if (OutlineCrossesItself(featureScratch_, TidyOutline(featureScratch_, n))) {
      if (step_ == FaceStep::kNeck) {
        neckCrossed_ = true;
      } else {
        ++twistedFeatures_;
      }
    }
  }
  if (step_ == FaceStep::kHead && headPolygons_++ == 0) {
    headOutlineCount_ = std::min(count, kMaxOutline);
    std::copy(points, points + headOutlineCount_, headOutline_);
  }
  // Features are drawn on the head and cover nothing the hair analysis needs.
  if (!SelectedBrush().isNull && !featureStep_) FillPolygonCells(points, count, KindForStep());
}

void GeometrySurface::DrawEllipse(int left, int top, int right, int bottom) {
  AddExtent(left, top, right - 1, bottom - 1, PenReach());
  const int cx = static_cast<int>((static_cast<std::int64_t>(left) + right) / 2);
  const int cy = static_cast<int>((static_cast<std::int64_t>(top) + bottom) / 2);
  NoteFeaturePoint(left, cy);
  NoteFeaturePoint(right - 1, cy);
  NoteFeaturePoint(cx, top);
  NoteFeaturePoint(cx, bottom - 1);
  if (!SelectedBrush().isNull && !featureStep_) {
    FillEllipseCells(left, top, right, bottom, KindForStep());
  }
}

void GeometrySurface::DrawFillRect(int, int, int, int, const BrushState&) {
  // Backgrounds are not part of a face.
}

void GeometrySurface::FillPolygonCells(const IntPoint* points, int count, CoverKind kind) {
  // Alternate (even-odd) rule on cell corners: row y holds the crossings of the edges that
  // span it, a.y <= y < b.y, and cells from the rounded-up crossing on are inside. Crossings
  // are bucketed by row (count, then place), so each row sorts only its own few. The edges are
  // counted per row through the rows where they start and end (rowDelta_ is all zero between
  // fills), so an edge costs the same whatever its height.
  const auto edgeRows = [&](int i, IntPoint* a, IntPoint* b, int* y0, int* y1) {
    *a = points[i];
    *b = points[i + 1 == count ? 0 : i + 1];
    if (a->y > b->y) std::swap(*a, *b);
    *y0 = std::clamp(a->y, 0, side_);
    *y1 = std::clamp(b->y, 0, side_);
    return *y0 < *y1;
  };
  int* delta = rowDelta_.get();
  FillEdge* edges = fillEdges_.get();
  int spanning = 0;
  int lo = side_, hi = 0;
  long long total = 0;
  for (int i = 0; i < count; ++i) {
    IntPoint a, b;
    int y0, y1;
    if (!edgeRows(i, &a, &b, &y0, &y1)) continue;
    // Each such edge crosses a row: more of them than crossings allowed fill nothing.
    if (spanning > kCrossingCapacity) break;
    edges[spanning++] = FillEdge{a, b, y0, y1};
    lo = std::min(lo, y0);
    hi = std::max(hi, y1);
    ++delta[y0];
    --delta[y1];
    total += y1 - y0;
  }
  if (lo >= hi) return;
  int* rowStart = rowStart_.get();
  int* placed = rowPlaced_.get();
  int crossing = 0, start = 0;
  for (int y = lo; y < hi; ++y) {
    crossing += delta[y];
    delta[y] = 0;
    rowStart[y] = placed[y] = start;
    start += crossing;
  }
  delta[hi] = 0;
  rowStart[hi] = start;
  // A polygon crossing the rows more often than this is no face's: it is left unfilled.
  if (total > kCrossingCapacity || spanning > kCrossingCapacity) return;
  std::int16_t* xs = crossings_.get();
  for (int e = 0; e < spanning; ++e) {
    const FillEdge& edge = edges[e];
    const IntPoint a = edge.a, b = edge.b;
    const double slope = (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
    for (int y = edge.y0; y < edge.y1; ++y) {
      const double x = a.x + (static_cast<double>(y) - a.y) * slope;
      xs[placed[y]++] = static_cast<std::int16_t>(CeilWithin(x, side_ + 1));
    }
  }
  MarkRowsFilled(lo, hi);
  for (int y = lo; y < hi; ++y) {
    std::int16_t* row = xs + rowStart[y];
    const int n = rowStart[y + 1] - rowStart[y];
    for (int i = 1; i < n; ++i) {  // a handful per row: insertion sort
      const std::int16_t v = row[i];
      int j = i - 1;
      for (; j >= 0 && row[j] > v; --j) row[j + 1] = row[j];
      row[j + 1] = v;
    }
    for (int i = 0; i + 1 < n; i += 2) {
      FillSpan(y, std::max<int>(row[i], 0), std::min<int>(row[i + 1], side_), kind);
    }
  }
}

void GeometrySurface::FillEllipseCells(int left, int top, int right, int bottom, CoverKind kind) {
  const double cx = (static_cast<double>(left) + right) / 2;
  const double cy = (static_cast<double>(top) + bottom) / 2;
  const double rx = (static_cast<double>(right) - left) / 2;
  const double ry = (static_cast<double>(bottom) - top) / 2;
  if (rx <= 0 || ry <= 0) return;
  const int y0 = ClampToInt(top, 0, side_);
  const int y1 = ClampToInt(bottom, 0, side_);
  if (y0 < y1) MarkRowsFilled(y0, y1);
  for (int y = y0; y < y1; ++y) {
    // The cells whose centres lie inside: |x + 0.5 - cx| <= rx * sqrt(1 - v^2).
    const double v = (y + 0.5 - cy) / ry;
    if (v * v > 1.0) continue;
    const double half = rx * std::sqrt(1.0 - v * v);
    const double from = std::ceil(cx - half - 0.5);
    const double to = std::floor(cx + half - 0.5) + 1;
    FillSpan(y, static_cast<int>(std::clamp(from, 0.0, 1.0 * side_)),
             static_cast<int>(std::clamp(to, 0.0, 1.0 * side_)), kind);
  }
}

// Self-crossing, area and convex hull of an outline, without allocating.
#include "OutlineShape.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kCoordinateLimit = 1 << 20;
// The longest outline tested for crossings; longer ones are tested on their first this many
// points (no face draws one that long).
constexpr int kMaxEdges = 1024;
// Outlines shorter than this along their longer axis have their edges sorted by counting.
constexpr int kMaxCountingRange = 1024;

std::int64_t Cross(IntPoint o, IntPoint a, IntPoint b) {
  return static_cast<std::int64_t>(a.x - o.x) * (b.y - o.y) -
         static_cast<std::int64_t>(a.y - o.y) * (b.x - o.x);
}

int Sign(std::int64_t v) {
  return (v > 0) - (v < 0);
}

}  // namespace

bool SegmentsCross(IntPoint a, IntPoint b, IntPoint c, IntPoint d) {
  const int d1 = Sign(Cross(a, b, c));
  const int d2 = Sign(Cross(a, b, d));
  const int d3 = Sign(Cross(c, d, a));
  const int d4 = Sign(Cross(c, d, b));
  return d1 * d2 < 0 && d3 * d4 < 0;
}

int TidyOutline(IntPoint* p, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    IntPoint q{std::clamp(p[i].x, -kCoordinateLimit, kCoordinateLimit),
               std::clamp(p[i].y, -kCoordinateLimit, kCoordinateLimit)};
    if (n > 0 && q.x == p[n - 1].x && q.y == p[n - 1].y) continue;
    p[n++] = q;
  }
  while (n > 1 && p[n - 1].x == p[0].x && p[n - 1].y == p[0].y) --n;
  return n;
}

bool OutlineCrossesItself(const IntPoint* p, int count) {
  const int n = std::min(count, kMaxEdges);
  if (n < 4) return false;
  // Sort and sweep: the edges sorted by where they start along the outline's longer axis; an
  // edge is tested only against the edges that start before it ends along that axis and
  // overlap it across. A face's shapes are long and thin, so few pairs remain of the n^2.
  // Edge k runs from p[k] to p[k + 1], the last one back to p[0].
  int left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
  for (int k = 1; k < n; ++k) {
    left = std::min(left, p[k].x);
    right = std::max(right, p[k].x);
    top = std::min(top, p[k].y);
    bottom = std::max(bottom, p[k].y);
  }
  const bool alongX = right - left >= bottom - top;
  struct Span {
    int lo, hi;  // along the sweep axis
    int acrossLo, acrossHi;
    int edge;
  };
  const auto spanOf = [&](int k) {
    const IntPoint a = p[k];
    const IntPoint b = p[k + 1 == n ? 0 : k + 1];
    const int u0 = alongX ? a.x : a.y, u1 = alongX ? b.x : b.y;
    const int v0 = alongX ? a.y : a.x, v1 = alongX ? b.y : b.x;
    return Span{std::min(u0, u1), std::max(u0, u1), std::min(v0, v1), std::max(v0, v1), k};
  };
  Span spans[kMaxEdges];
  // Which of two edges that start at the same place comes first does not matter: each pair
  // that overlaps along the axis is still met once. A face's outlines span a few hundred
  // cells, so the edges are sorted by counting where they start.
  const int first = alongX ? left : top;
  const std::int64_t extent = alongX ? std::int64_t{right} - left : std::int64_t{bottom} - top;
  if (extent < kMaxCountingRange) {
    const int range = static_cast<int>(extent);
    int starts[kMaxCountingRange + 1];
    std::fill(starts, starts + range + 2, 0);
    for (int k = 0; k < n; ++k) {
      const IntPoint a = p[k];
      const IntPoint b = p[k + 1 == n ? 0 : k + 1];
      ++starts[(alongX ? std::min(a.x, b.x) : std::min(a.y, b.y)) - first + 1];
    }
    for (int u = 1; u <= range; ++u) starts[u] += starts[u - 1];
    for (int k = 0; k < n; ++k) {
      const IntPoint a = p[k];
      const IntPoint b = p[k + 1 == n ? 0 : k + 1];
      const int u0 = alongX ? a.x : a.y, u1 = alongX ? b.x : b.y;
      const int v0 = alongX ? a.y : a.x, v1 = alongX ? b.y : b.x;
      // Field by field: a whole span built aside and copied in stalls on its own store.
      Span& s = spans[starts[std::min(u0, u1) - first]++];
      s.lo = std::min(u0, u1);
      s.hi = std::max(u0, u1);
      s.acrossLo = std::min(v0, v1);
      s.acrossHi = std::max(v0, v1);
      s.edge = k;
    }
  } else {
    for (int k = 0; k < n; ++k) spans[k] = spanOf(k);
    std::sort(spans, spans + n, [](const Span& s, const Span& t) { return s.lo < t.lo; });
  }
  for (int i = 0; i < n; ++i) {
    const Span& s = spans[i];
    for (int j = i + 1; j < n && spans[j].lo <= s.hi; ++j) {
      const Span& t = spans[j];
      if (t.acrossLo > s.acrossHi || s.acrossLo > t.acrossHi) continue;
      const int e1 = std::min(s.edge, t.edge), e2 = std::max(s.edge, t.edge);
      // Neighbours share a corner, also across the closing one.
      if (e2 == e1 + 1 || (e1 == 0 && e2 == n - 1)) continue;
      if (SegmentsCross(p[e1], p[e1 + 1], p[e2], p[e2 + 1 == n ? 0 : e2 + 1])) return true;
    }
  }
  return false;
}

double OutlineArea(const IntPoint* p, int n) {
  std::int64_t twice = 0;
  for (int i = 0; i < n; ++i) {
    const IntPoint a = p[i];
    const IntPoint b = p[i + 1 == n ? 0 : i + 1];
    twice += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(b.x) * a.y;
  }
  return static_cast<double>(twice < 0 ? -twice : twice) / 2.0;
}

double ConvexHullArea(const IntPoint* points, int n, IntPoint* scratch) {
  if (n < 3) return 0.0;
  IntPoint* sorted = scratch + n + 1;
  std::copy(points, points + n, sorted);
  std::sort(sorted, sorted + n,
            [](IntPoint a, IntPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Andrew's monotone chain: lower hull, then upper hull, into scratch[0..k-1].
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(scratch[k - 2], scratch[k - 1], sorted[i]) <= 0) --k;
    scratch[k++] = sorted[i];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(scratch[k - 2], scratch[k - 1], sorted[i]) <= 0) --k;
    scratch[k++] = sorted[i];
  }
  return OutlineArea(scratch, k - 1);
}

double SimpleOutlineHullArea(const IntPoint* p, int n, IntPoint* d) {
  // The first point off the line through p[0] and p[1] starts the hull.
  int k = 2;
  while (k < n && Cross(p[0], p[1], p[k]) == 0) ++k;
  if (k >= n) return 0.0;
  // A deque d[bottom..top], counter-clockwise, whose two ends hold the last point added.
  int bottom = n;
  int top = n + 3;
  const IntPoint a = p[0], b = p[k - 1], c = p[k];
  d[bottom] = c;
  d[top] = c;
  if (Cross(a, b, c) > 0) {
    d[bottom + 1] = a;
    d[bottom + 2] = b;
  } else {
    d[bottom + 1] = b;
    d[bottom + 2] = a;
  }
  for (int i = k + 1; i < n; ++i) {
    const IntPoint v = p[i];
    // Each turn is measured once: the test that skips a point inside the hull is also the
    // first step of popping the ends that the point hides.
    std::int64_t atBottom = Cross(d[bottom], d[bottom + 1], v);
    std::int64_t atTop = 0;
    const bool topMeasured = atBottom > 0;
    if (topMeasured) {
      atTop = Cross(d[top - 1], d[top], v);
      if (atTop > 0) continue;
    }
    while (top - bottom > 2 && atBottom <= 0) {
      ++bottom;
      atBottom = Cross(d[bottom], d[bottom + 1], v);
    }
    d[--bottom] = v;
    if (!topMeasured) atTop = Cross(d[top - 1], d[top], v);
    while (top - bottom > 2 && atTop <= 0) {
      --top;
      atTop = Cross(d[top - 1], d[top], v);
    }
    d[++top] = v;
  }
  return OutlineArea(d + bottom, top - bottom);
}

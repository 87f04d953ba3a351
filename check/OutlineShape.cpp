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

namespace {

struct Span {
  int lo, hi;  // along the sweep axis
  int acrossLo, acrossHi;
  int edge;
};

// An outline going back and forth more often than this is tested by sorting its edges.
constexpr int kMaxRuns = 8;

bool EdgesCross(const IntPoint* p, int n, const Span& s, const Span& t) {
  if (t.acrossLo > s.acrossHi || s.acrossLo > t.acrossHi) return false;
  const int e1 = std::min(s.edge, t.edge), e2 = std::max(s.edge, t.edge);
  // Neighbours share a corner, also across the closing one.
  if (e2 == e1 + 1 || (e1 == 0 && e2 == n - 1)) return false;
  return SegmentsCross(p[e1], p[e1 + 1], p[e2], p[e2 + 1 == n ? 0 : e2 + 1]);
}

// Along a run both ends of the edges' spans only grow, so the edges of b that overlap an edge
// of a form a window that moves forward with it.
bool RunsCross(const IntPoint* p, int n, const Span* a, int aCount, const Span* b, int bCount) {
  int first = 0;
  for (int i = 0; i < aCount; ++i) {
    const Span& s = a[i];
    while (first < bCount && b[first].hi < s.lo) ++first;
    for (int j = first; j < bCount && b[j].lo <= s.hi; ++j) {
      if (EdgesCross(p, n, s, b[j])) return true;
    }
  }
  return false;
}

// Sort and sweep: the edges sorted by where they start along the sweep axis; an edge is tested
// against the edges that start before it ends. A face's outlines span a few hundred cells, so
// the edges are sorted by counting where they start; which of two edges that start at the same
// place comes first does not matter, each overlapping pair is still met once.
bool CrossesBySweep(const IntPoint* p, int n, const Span* unsorted) {
  int left = unsorted[0].lo, right = unsorted[0].hi;
  for (int k = 1; k < n; ++k) {
    left = std::min(left, unsorted[k].lo);
    right = std::max(right, unsorted[k].hi);
  }
  Span spans[kMaxEdges];
  const std::int64_t extent = std::int64_t{right} - left;
  if (extent < kMaxCountingRange) {
    const int range = static_cast<int>(extent);
    int starts[kMaxCountingRange + 1];
    std::fill(starts, starts + range + 2, 0);
    for (int k = 0; k < n; ++k) ++starts[unsorted[k].lo - left + 1];
    for (int u = 1; u <= range; ++u) starts[u] += starts[u - 1];
    for (int k = 0; k < n; ++k) {
      Span& s = spans[starts[unsorted[k].lo - left]++];
      s = unsorted[k];
    }
  } else {
    std::copy(unsorted, unsorted + n, spans);
    std::sort(spans, spans + n, [](const Span& s, const Span& t) { return s.lo < t.lo; });
  }
  for (int i = 0; i < n; ++i) {
    const Span& s = spans[i];
    for (int j = i + 1; j < n && spans[j].lo <= s.hi; ++j) {
      if (EdgesCross(p, n, s, spans[j])) return true;
    }
  }
  return false;
}

}  // namespace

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
  // Edge k runs from p[k] to p[k + 1], the last one back to p[0]. Two edges are tested only
  // where they overlap along the outline's longer axis (the sweep axis) and across it.
  int left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
  for (int k = 1; k < n; ++k) {
    left = std::min(left, p[k].x);
    right = std::max(right, p[k].x);
    top = std::min(top, p[k].y);
    bottom = std::max(bottom, p[k].y);
  }
  const bool alongX = right - left >= bottom - top;
  // The outline as runs of edges that keep going one way along the sweep axis (or stand
  // across it). Two edges of one run never cross properly: they overlap along the axis at most
  // in one place, where one of them ends. So only edges of different runs are tested, and each
  // run is already in order along the axis (a falling one once turned round): a face's
  // outlines are two to four runs.
  Span spans[kMaxEdges];
  int runStart[kMaxRuns + 1];
  int runs = 0;
  int direction = 0;
  bool manyRuns = false;
  for (int k = 0; k < n; ++k) {
    const IntPoint a = p[k];
    const IntPoint b = p[k + 1 == n ? 0 : k + 1];
    const int u0 = alongX ? a.x : a.y, u1 = alongX ? b.x : b.y;
    const int v0 = alongX ? a.y : a.x, v1 = alongX ? b.y : b.x;
    const int d = (u1 > u0) - (u1 < u0);
    if (k == 0 || (d != 0 && direction != 0 && d != direction)) {
      if (direction < 0) std::reverse(spans + runStart[runs - 1], spans + k);
      if (runs == kMaxRuns) manyRuns = true;
      if (!manyRuns) runStart[runs++] = k;
      direction = d;
    } else if (direction == 0) {
      direction = d;
    }
    Span& s = spans[k];
    s.lo = std::min(u0, u1);
    s.hi = std::max(u0, u1);
    s.acrossLo = std::min(v0, v1);
    s.acrossHi = std::max(v0, v1);
    s.edge = k;
  }
  if (manyRuns) return CrossesBySweep(p, n, spans);
  if (direction < 0) std::reverse(spans + runStart[runs - 1], spans + n);
  runStart[runs] = n;
  for (int r1 = 0; r1 < runs; ++r1) {
    for (int r2 = r1 + 1; r2 < runs; ++r2) {
      if (RunsCross(p, n, spans + runStart[r1], runStart[r1 + 1] - runStart[r1],
                    spans + runStart[r2], runStart[r2 + 1] - runStart[r2])) {
        return true;
      }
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

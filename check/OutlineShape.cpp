// Self-crossing, area and convex hull of an outline, without allocating.
#include "OutlineShape.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kCoordinateLimit = 1 << 20;
// Edges are tested in runs of this many: runs whose boxes do not meet are skipped whole, so a
// round outline costs little more than one pass.
constexpr int kRunLength = 16;
constexpr int kMaxRuns = 256;

std::int64_t Cross(IntPoint o, IntPoint a, IntPoint b) {
  return static_cast<std::int64_t>(a.x - o.x) * (b.y - o.y) -
         static_cast<std::int64_t>(a.y - o.y) * (b.x - o.x);
}

int Sign(std::int64_t v) {
  return (v > 0) - (v < 0);
}

struct Box {
  int l, t, r, b;
  bool Meets(const Box& o) const { return l <= o.r && o.l <= r && t <= o.b && o.t <= b; }
};

// The directions a run of edges moves in along x and along y: bit 0 forward, bit 1 back. A
// run that never turns back along one axis cannot cross itself.
struct Turns {
  int x = 0, y = 0;
  void Add(IntPoint a, IntPoint b) {
    x |= (b.x > a.x ? 1 : 0) | (b.x < a.x ? 2 : 0);
    y |= (b.y > a.y ? 1 : 0) | (b.y < a.y ? 2 : 0);
  }
  bool Monotone(const Turns& o) const { return (x | o.x) != 3 || (y | o.y) != 3; }
};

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

bool OutlineCrossesItself(const IntPoint* p, int n) {
  if (n < 4) return false;
  // Edge k runs from p[k] to p[k + 1], the last one back to p[0].
  const auto edge = [&](int k, IntPoint* a, IntPoint* b) {
    *a = p[k];
    *b = p[k + 1 == n ? 0 : k + 1];
  };
  const int runs = std::min((n + kRunLength - 1) / kRunLength, kMaxRuns);
  const int runLength = (n + runs - 1) / runs;
  Box boxes[kMaxRuns];
  Turns turns[kMaxRuns];
  for (int r = 0; r < runs; ++r) {
    const int first = r * runLength;
    const int last = std::min(first + runLength, n);
    Box box{p[first].x, p[first].y, p[first].x, p[first].y};
    Turns t;
    for (int k = first; k <= last; ++k) {
      const IntPoint q = p[k == n ? 0 : k];
      box = Box{std::min(box.l, q.x), std::min(box.t, q.y), std::max(box.r, q.x),
                std::max(box.b, q.y)};
      if (k > first) t.Add(p[k - 1], q);
    }
    boxes[r] = box;
    turns[r] = t;
  }
  for (int r1 = 0; r1 < runs; ++r1) {
    for (int r2 = r1; r2 < runs; ++r2) {
      if (!boxes[r1].Meets(boxes[r2])) continue;
      // A run, or two that follow each other, moving one way along an axis cannot cross.
      const bool consecutive = r2 == r1 || r2 == r1 + 1 || (r1 == 0 && r2 == runs - 1);
      if (consecutive && turns[r1].Monotone(turns[r2])) continue;
      const int end1 = std::min((r1 + 1) * runLength, n);
      const int end2 = std::min((r2 + 1) * runLength, n);
      for (int i = r1 * runLength; i < end1; ++i) {
        IntPoint a, b;
        edge(i, &a, &b);
        for (int j = std::max(r2 * runLength, i + 2); j < end2; ++j) {
          if (i == 0 && j == n - 1) continue;  // neighbours across the closing corner
          IntPoint c, d;
          edge(j, &c, &d);
          if (SegmentsCross(a, b, c, d)) return true;
        }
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
    if (Cross(d[bottom], d[bottom + 1], v) > 0 && Cross(d[top - 1], d[top], v) > 0) continue;
    while (top - bottom > 2 && Cross(d[bottom], d[bottom + 1], v) <= 0) ++bottom;
    d[--bottom] = v;
    while (top - bottom > 2 && Cross(d[top - 1], d[top], v) <= 0) --top;
    d[++top] = v;
  }
  return OutlineArea(d + bottom, top - bottom);
}

// Coverage filling by sample rows (exact across each row) and split-step lines.
#include "CoverageFill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 256 is a pixel covered whole by one sample row; a pixel's coverage is the sum over its rows.
constexpr int kUnit = 256;
constexpr int kFull = kUnit * CoverageFiller::kSubRows;  // alpha 256 is kFull / 4

double SignedArea(const CoveragePoint* p, int count) {
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    const CoveragePoint& a = p[i];
    const CoveragePoint& b = p[(i + 1) % count];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Nearest whole number, halves up, for |v| < 2^48 (coordinates of int points, times 65536):
// truncation of a positive number is its floor, without a library call.
std::int64_t Nearest(double v) {
  constexpr double kOffset = 281474976710656.0;  // 2^48
  return static_cast<std::int64_t>(v + 0.5 + kOffset) - static_cast<std::int64_t>(kOffset);
}

}  // namespace

void CoverageFiller::AddEdges(const CoveragePoint* p, int count, bool reverse) {
  for (int i = 0; i < count; ++i) {
    CoveragePoint a = p[i];
    CoveragePoint b = p[(i + 1) % count];
    if (reverse) std::swap(a, b);
    if (a.y == b.y) continue;  // a level edge crosses no sample row
    const double dxdy = (b.x - a.x) / (b.y - a.y);
    if (a.y < b.y) {
      edges_.push_back({a.x, a.y, b.y, dxdy, 1});
    } else {
      edges_.push_back({b.x, b.y, a.y, dxdy, -1});
    }
  }
}

void CoverageFiller::AddOutline(const CoveragePoint* points, int count, bool positive) {
  if (count < 3) return;
  AddEdges(points, count, positive && SignedArea(points, count) < 0);
}

void CoverageFiller::AddHole(const CoveragePoint* points, int count) {
  if (count < 3) return;
  AddEdges(points, count, SignedArea(points, count) > 0);
}

void CoverageFiller::Fill(const PixelTarget& t, std::uint32_t pixel, bool nonZero) {
  if (edges_.empty() || t.Empty()) return;
  double top = edges_[0].y0;
  double bottom = edges_[0].y1;
  for (const Edge& e : edges_) {
    top = std::min(top, e.y0);
    bottom = std::max(bottom, e.y1);
  }
  // Clamped before the conversion: a figure far off the picture has rows past int's range.
  const int rowFirst =
      static_cast<int>(std::clamp(std::floor(top), double(t.top), double(t.bottom)));
  const int rowEnd =
      static_cast<int>(std::clamp(std::ceil(bottom), double(t.top), double(t.bottom)));
  if (rowFirst >= rowEnd) return;
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  const int width = t.right - t.left;
  if (changes_.size() < static_cast<std::size_t>(width) + 2) {
    changes_.assign(static_cast<std::size_t>(width) + 2, 0);
  }
  std::size_t nextEdge = 0;
  double firstEnd = bottom;             // where the first active edge ends
  std::vector<Edge>& active = active_;  // edges that reach the current row
  active.clear();
  for (int y = rowFirst; y < rowEnd; ++y) {
    // Edges come in by their top and leave once they end above the row.
    while (nextEdge < edges_.size() && edges_[nextEdge].y0 < y + 1) {
      active.push_back(edges_[nextEdge++]);
      firstEnd = std::min(firstEnd, active.back().y1);
    }
    if (firstEnd <= y) {
      active.erase(
          std::remove_if(active.begin(), active.end(), [y](const Edge& e) { return e.y1 <= y; }),
          active.end());
      firstEnd = bottom;
      for (const Edge& e : active) firstEnd = std::min(firstEnd, e.y1);
    }
    if (active.empty()) continue;
    int first = width;  // columns of the row touched, relative to t.left
    int last = -1;
    // Where every sample row has one span, the pixels all of them cover whole: filled at once.
    bool oneSpanEach = true;
    int wholeFrom = 0;
    int wholeTo = width;
    for (int k = 0; k < kSubRows; ++k) {
      int spans = 0;
      const double sy = y + (k + 0.5) / kSubRows;
      crossings_.clear();
      for (const Edge& e : active) {
        if (sy < e.y0 || sy >= e.y1) continue;
        // Kept in order as they come: a row crosses few edges.
        const Crossing c{e.x0 + (sy - e.y0) * e.dxdy, e.direction};
        crossings_.push_back(c);
        std::size_t j = crossings_.size() - 1;
        for (; j > 0 && crossings_[j - 1].x > c.x; --j) crossings_[j] = crossings_[j - 1];
        crossings_[j] = c;
      }
      if (crossings_.size() < 2) {
        oneSpanEach = false;
        continue;
      }
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings_.size(); ++i) {
        winding += nonZero ? crossings_[i].direction : 1;
        const bool inside = nonZero ? winding != 0 : (winding & 1) != 0;
        if (!inside) continue;
        // The span crossings_[i].x .. crossings_[i + 1].x, on the window, relative to t.left.
        const double xa = std::max(crossings_[i].x, static_cast<double>(t.left)) - t.left;
        const double xb = std::min(crossings_[i + 1].x, static_cast<double>(t.right)) - t.left;
        if (xb <= xa) continue;
        // Coverage changes where the span starts and ends, shared with the next pixel by the
        // fraction: the running sum along the row is each pixel's covered width.
        const int ia = static_cast<int>(xa);
        const int ib = static_cast<int>(xb);
        const std::int32_t fa = static_cast<std::int32_t>((xa - ia) * kUnit);
        const std::int32_t fb = static_cast<std::int32_t>((xb - ib) * kUnit);
        changes_[ia] += kUnit - fa;
        changes_[ia + 1] += fa;
        changes_[ib] -= kUnit - fb;
        changes_[ib + 1] -= fb;
        first = std::min(first, ia);
        last = std::max(last, ib + 1);
        if (++spans == 1) {
          wholeFrom = std::max(wholeFrom, ia + 1);
          wholeTo = std::min(wholeTo, ib);
        }
      }
      oneSpanEach = oneSpanEach && spans == 1;
    }
    if (!oneSpanEach || wholeTo - wholeFrom < 2) wholeFrom = -1;
    if (last < 0) continue;
    std::uint32_t* row = t.Row(y) + t.left;
    std::int32_t covered = 0;
    for (int x = first; x <= last; ++x) {
      covered += changes_[x];
      changes_[x] = 0;
      if (x == wholeFrom) {
        // No change inside: changes lie at or before a span's first whole pixel and at or
        // after its last one.
        ::Fill(row + x, wholeTo - x, pixel);
        x = wholeTo - 1;
        continue;
      }
      if (covered <= 0 || x >= width) continue;
      row[x] = covered >= kFull ? pixel : MixPixel(row[x], pixel, covered * 256 / kFull);
    }
  }
}

void DrawCoverageLine(const PixelTarget& t, CoveragePoint from, CoveragePoint to,
                      std::uint32_t pixel) {
  if (t.Empty()) return;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const bool flat = std::abs(dx) >= std::abs(dy);
  const double a = flat ? from.x : from.y;  // major axis
  const double b = flat ? to.x : to.y;
  const std::int64_t first = Nearest(a);
  const std::int64_t end = Nearest(b);
  if (first == end) return;
  const int step = end > first ? 1 : -1;
  // The pixels along the major axis the line covers (its end left out), narrowed to the window
  // first: a line far off the picture costs nothing.
  std::int64_t low = step > 0 ? first : end + 1;
  std::int64_t high = step > 0 ? end - 1 : first;
  low = std::max<std::int64_t>(low, flat ? t.left : t.top);
  high = std::min<std::int64_t>(high, (flat ? t.right : t.bottom) - 1);
  if (low > high) return;
  const std::int64_t start = step > 0 ? low : high;
  const int count = static_cast<int>(high - low + 1);
  // The minor coordinate at each pixel centre along the major axis, in 1/65536 pixels.
  const double slope = (flat ? dy : dx) / (b - a);
  const double minorAtStart = (flat ? from.y : from.x) + (double(start) - a) * slope;
  const double minorAtLast = minorAtStart + slope * step * (count - 1);
  const double minorLowest = flat ? t.top - 1.0 : t.left - 1.0;
  const double minorHighest = flat ? t.bottom + 1.0 : t.right + 1.0;
  if (std::max(minorAtStart, minorAtLast) < minorLowest ||
      std::min(minorAtStart, minorAtLast) > minorHighest) {
    return;  // beside the window all along
  }
  std::int64_t minor = Nearest(std::clamp(minorAtStart, -1e9, 1e9) * 65536);
  const std::int64_t delta = Nearest(slope * step * 65536);
  // Inside the window all along (both pixels across the line), no pixel needs its own check.
  const std::int64_t lastMinor = minor + delta * (count - 1);
  const std::int64_t minorLow = std::min(minor, lastMinor) >> 16;
  const std::int64_t minorHigh = (std::max(minor, lastMinor) >> 16) + 1;
  const bool inside =
      flat ? minorLow >= t.top && minorHigh < t.bottom : minorLow >= t.left && minorHigh < t.right;
  int major = static_cast<int>(start);
  for (int i = 0; i < count; ++i, major += step, minor += delta) {
    const int near = static_cast<int>(std::clamp<std::int64_t>(minor >> 16, -2, 1 << 30));
    const int share = static_cast<int>((minor >> 8) & 0xFF);
    if (inside) {
      std::uint32_t* p = flat ? t.Row(near) + major : t.Row(major) + near;
      std::uint32_t* q = flat ? p + t.stride : p + 1;
      *p = MixPixel(*p, pixel, 256 - share);
      if (share > 0) *q = MixPixel(*q, pixel, share);
    } else if (flat) {
      BlendPixel(t, major, near, pixel, 256 - share);
      BlendPixel(t, major, near + 1, pixel, share);
    } else {
      BlendPixel(t, near, major, pixel, 256 - share);
      BlendPixel(t, near + 1, major, pixel, share);
    }
  }
}

// Scanline fill: an edge table sorted by first row, an active list kept in crossing order, and
// per row the crossings taken in pairs.
#include "PolygonFill.h"

#include <algorithm>

#include "IntMath.h"

bool ScanEdge::Start(LongPoint a, LongPoint b, std::int64_t firstRow, std::int64_t endRow) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  rowStart = std::max<std::int64_t>(a.y, firstRow);
  rowEnd = std::min<std::int64_t>(b.y, endRow);
  if (rowStart >= rowEnd) return false;
  const std::int64_t dx = b.x - a.x;
  const std::int64_t dy = b.y - a.y;
  den = dy;
  // Divisions are the slow part of a short edge: skip them where the answer is plain.
  if (rowStart == a.y) {
    q = a.x;
    r = 0;
  } else {
    const Wide num = Wide(rowStart - a.y) * dx;
    const auto whole = static_cast<std::int64_t>(FloorDiv(num, dy));
    r = static_cast<std::int64_t>(num - Wide(whole) * dy);
    q = a.x + whole;
  }
  if (rowEnd - rowStart == 1) {
    // Never stepped past its only row: most edges of a curve drawn pixel by pixel.
    stepQ = 0;
    stepR = 0;
  } else if (dx >= 0 && dx < dy) {
    stepQ = 0;
    stepR = dx;
  } else if (dx < 0 && -dx <= dy) {
    stepQ = -1;
    stepR = dx + dy;
  } else {
    stepQ = static_cast<std::int64_t>(FloorDiv(dx, dy));
    stepR = dx - stepQ * dy;
  }
  return true;
}

void FillConvexPolygon(const PixelTarget& t, const LongPoint* points, int count,
                       std::uint32_t pixel) {
  constexpr int kMax = 8;
  if (t.Empty() || points == nullptr || count < 3 || count > kMax) return;
  ScanEdge edges[kMax];
  int n = 0;
  std::int64_t top = t.bottom;
  std::int64_t bottom = t.top;
  for (int i = 0; i < count; ++i) {
    ScanEdge& e = edges[n];
    if (!e.Start(points[i], points[i + 1 < count ? i + 1 : 0], t.top, t.bottom)) continue;
    top = std::min(top, e.rowStart);
    bottom = std::max(bottom, e.rowEnd);
    ++n;
  }
  for (std::int64_t y = top; y < bottom; ++y) {
    // A row crosses a convex outline twice: inside is from the first crossing to the second.
    std::int64_t lo = INT64_MAX;
    std::int64_t hi = INT64_MIN;
    for (int i = 0; i < n; ++i) {
      ScanEdge& e = edges[i];
      if (y < e.rowStart || y >= e.rowEnd) continue;
      const std::int64_t c = e.Crossing();
      lo = std::min(lo, c);
      hi = std::max(hi, c);
      e.Step();
    }
    if (lo < hi) t.FillSpan(static_cast<int>(y), lo, hi - 1, pixel);
  }
}

PolygonFiller::PolygonFiller(int edgeCapacity) {
  edges_.reserve(edgeCapacity);
  order_.reserve(edgeCapacity);
  active_.reserve(edgeCapacity);
}

void PolygonFiller::Fill(const PixelTarget& t, const IntPoint* points, int count,
                         std::uint32_t pixel) {
  if (t.Empty() || points == nullptr || count < 3) return;
  edges_.clear();
  order_.clear();
  std::int64_t firstRow = t.bottom;
  std::int64_t endRow = t.top;
  for (int i = 0; i < count; ++i) {
    const IntPoint& a = points[i];
    const IntPoint& b = points[i + 1 < count ? i + 1 : 0];
    ScanEdge e;
    if (!e.Start({a.x, a.y}, {b.x, b.y}, t.top, t.bottom)) continue;
    // Sorted by first row as one number: the row within the window above the edge's index.
    order_.push_back(static_cast<std::uint64_t>(e.rowStart - t.top) << 32 | edges_.size());
    edges_.push_back(e);
    firstRow = std::min(firstRow, e.rowStart);
    endRow = std::max(endRow, e.rowEnd);
  }
  if (edges_.size() < 2) return;
  std::sort(order_.begin(), order_.end());

  active_.clear();
  std::size_t next = 0;
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    // Drop finished edges and take in the ones starting here, each with its crossing on this
    // row, then step them all to the next.
    std::size_t kept = 0;
    for (int index : active_) {
      ScanEdge& e = edges_[index];
      if (e.rowEnd <= y) continue;
      e.crossing = e.Crossing();
      e.Step();
      active_[kept++] = index;
    }
    active_.resize(kept);
    const std::uint64_t rowKey = static_cast<std::uint64_t>(y - t.top) << 32;
    while (next < order_.size() && (order_[next] & ~std::uint64_t{0xFFFFFFFF}) == rowKey) {
      const int index = static_cast<int>(order_[next] & 0xFFFFFFFF);
      ScanEdge& e = edges_[index];
      e.crossing = e.Crossing();
      e.Step();
      active_.push_back(index);
      ++next;
    }
    // Insertion sort kept from row to row, where the order barely changes.
    for (std::size_t i = 1; i < active_.size(); ++i) {
      const int v = active_[i];
      const std::int64_t key = edges_[v].crossing;
      std::size_t j = i;
      while (j > 0 && edges_[active_[j - 1]].crossing > key) {
        active_[j] = active_[j - 1];
        --j;
      }
      active_[j] = v;
    }
    for (std::size_t i = 0; i + 1 < active_.size(); i += 2) {
      t.FillSpan(static_cast<int>(y), edges_[active_[i]].crossing,
                 edges_[active_[i + 1]].crossing - 1, pixel);
    }
  }
}

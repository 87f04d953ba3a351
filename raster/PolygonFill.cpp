// Scanline fill: an edge table sorted by first row, an active list kept in crossing order, and
// per row the crossings taken in pairs.
#include "PolygonFill.h"

#include <algorithm>

#include "IntMath.h"

namespace {

// The edge's crossing on row y, and a step to the next row unless it ends here: most edges of a
// curve cross one row, and stepping an edge just set up also costs a stall on the processor's
// store forwarding.
inline void CrossAndStep(ScanEdge& e, std::int64_t y) {
  e.crossing = e.Crossing();
  if (e.rowEnd - y > 1) e.Step();
}

}  // namespace

bool ScanEdge::Start(LongPoint a, LongPoint b, std::int64_t firstRow, std::int64_t endRow) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  if (a.y >= firstRow && a.y < endRow) {
    // Divisions are the slow part of a short edge: skip them where the answer is plain.
    StartAtTop(a, b, endRow);
    return true;
  }
  rowStart = std::max<std::int64_t>(a.y, firstRow);
  rowEnd = std::min<std::int64_t>(b.y, endRow);
  if (rowStart >= rowEnd) return false;
  const std::int64_t dx = b.x - a.x;
  const std::int64_t dy = b.y - a.y;
  den = dy;
  const Wide num = Wide(rowStart - a.y) * dx;
  const auto whole = static_cast<std::int64_t>(FloorDiv(num, dy));
  r = static_cast<std::int64_t>(num - Wide(whole) * dy);
  q = a.x + whole;
  StepsOf(dx, dy, &stepQ, &stepR);
  return true;
}

void ScanEdge::StepsOf(std::int64_t dx, std::int64_t dy, std::int64_t* stepQ, std::int64_t* stepR) {
  if (dx >= 0 && dx < dy) {
    *stepQ = 0;
    *stepR = dx;
  } else if (dx < 0 && -dx <= dy) {
    *stepQ = -1;
    *stepR = dx + dy;
  } else {
    *stepQ = static_cast<std::int64_t>(FloorDiv(dx, dy));
    *stepR = dx - *stepQ * dy;
  }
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
  chains_.reserve(edgeCapacity);
  order_.reserve(edgeCapacity);
  active_.reserve(edgeCapacity);
}

void PolygonFiller::Enter(Chain& c, std::int64_t y, const PixelTarget& t) {
  // Edges that end at or above row y (level ones among them) are passed over.
  for (;;) {
    int next = c.at + c.step;
    if (next == count_) next = 0;
    if (next < 0) next = count_ - 1;
    const IntPoint& a = points_[c.at];
    const IntPoint& b = points_[next];
    if (b.y > y) {
      // Down the chain a lies above b; after the chain's first edge the walk enters each edge
      // at its top row.
      if (a.y == y && b.y == y + 1) {
        // An edge of one row, most of a curve drawn pixel by pixel: its crossing is its top
        // point, and it is never stepped.
        c.edge.rowEnd = b.y;
        c.edge.crossing = a.x;
      } else if (a.y == y) {
        c.edge.EnterAtTop({a.x, a.y}, {b.x, b.y}, t.bottom);
      } else {
        c.edge.Start({a.x, a.y}, {b.x, b.y}, y, t.bottom);
        CrossAndStep(c.edge, y);
      }
      return;
    }
    c.at = next;
  }
}

void PolygonFiller::Fill(const PixelTarget& t, const IntPoint* points, int count,
                         std::uint32_t pixel) {
  if (t.Empty() || points == nullptr || count < 3) return;
  points_ = points;
  count_ = count;
  chains_.clear();
  order_.clear();
  std::int64_t firstRow = t.bottom;
  std::int64_t endRow = t.top;
  // A chain from point `from` to point `to` going the way `way` (+1 down, -1 up): walked from
  // its top point towards its bottom one.
  auto addChain = [&](int from, int to, int way) {
    const int top = way > 0 ? from : to;
    const int bottom = way > 0 ? to : from;
    const std::int64_t rowStart = std::max<std::int64_t>(points[top].y, t.top);
    const std::int64_t rowEnd = std::min<std::int64_t>(points[bottom].y, t.bottom);
    if (rowStart >= rowEnd) return;
    order_.push_back(static_cast<std::uint64_t>(rowStart - t.top) << 32 | chains_.size());
    chains_.push_back(Chain{top, way, rowEnd, {}});
    firstRow = std::min(firstRow, rowStart);
    endRow = std::max(endRow, rowEnd);
  };
  // Cut where the direction turns. Cutting a chain in two where it does not turn is harmless
  // (each part crosses its own rows), so the walk starts at point 0 wherever that lies.
  int from = 0;
  int way = 0;  // none yet: level edges so far
  for (int i = 0; i < count; ++i) {
    const int a = points[i].y;
    const int b = points[i + 1 < count ? i + 1 : 0].y;
    const int d = (b > a) - (b < a);
    if (d == 0 || d == way) continue;
    if (way != 0) {
      addChain(from, i, way);
      from = i;
    }
    way = d;
  }
  if (way == 0) return;
  addChain(from, 0, way);
  if (chains_.size() < 2) return;
  std::sort(order_.begin(), order_.end());

  active_.clear();
  std::size_t next = 0;
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    // Drop finished chains, move the others on to their edge for this row and take in the
    // ones starting here; each gets its crossing on this row and steps to the next.
    std::size_t kept = 0;
    for (int index : active_) {
      Chain& c = chains_[index];
      if (c.edge.rowEnd > y) {
        CrossAndStep(c.edge, y);
      } else if (c.rowEnd > y) {
        Enter(c, y, t);
      } else {
        continue;
      }
      active_[kept++] = index;
    }
    active_.resize(kept);
    const std::uint64_t rowKey = static_cast<std::uint64_t>(y - t.top) << 32;
    while (next < order_.size() && (order_[next] & ~std::uint64_t{0xFFFFFFFF}) == rowKey) {
      const int index = static_cast<int>(order_[next] & 0xFFFFFFFF);
      Chain& c = chains_[index];
      Enter(c, y, t);
      active_.push_back(index);
      ++next;
    }
    // Insertion sort kept from row to row, where the order barely changes.
    for (std::size_t i = 1; i < active_.size(); ++i) {
      const int v = active_[i];
      const std::int64_t key = chains_[v].edge.crossing;
      std::size_t j = i;
      while (j > 0 && chains_[active_[j - 1]].edge.crossing > key) {
        active_[j] = active_[j - 1];
        --j;
      }
      active_[j] = v;
    }
    for (std::size_t i = 0; i + 1 < active_.size(); i += 2) {
      t.FillSpan(static_cast<int>(y), chains_[active_[i]].edge.crossing,
                 chains_[active_[i + 1]].edge.crossing - 1, pixel);
    }
  }
}

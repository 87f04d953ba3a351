// Scanline fill: an edge table sorted by first row, an active list, and per row the sorted
// crossings taken in pairs.
#include "PolygonFill.h"

#include <algorithm>

#include "IntMath.h"

PolygonFiller::PolygonFiller(int edgeCapacity) {
  edges_.reserve(edgeCapacity);
  active_.reserve(edgeCapacity);
}

void PolygonFiller::Fill(const PixelTarget& t, const IntPoint* points, int count, int scale,
                         int offsetX, int offsetY, std::uint32_t pixel) {
  Scan(t, points, count, scale, offsetX, offsetY, pixel);
}

void PolygonFiller::Fill(const PixelTarget& t, const LongPoint* points, int count,
                         std::uint32_t pixel) {
  Scan(t, points, count, 1, 0, 0, pixel);
}

template <typename P>
void PolygonFiller::Scan(const PixelTarget& t, const P* points, int count, int scale, int offsetX,
                         int offsetY, std::uint32_t pixel) {
  if (t.Empty() || points == nullptr || count < 3 || scale < 1) return;
  edges_.clear();
  std::int64_t firstRow = t.height;
  std::int64_t endRow = 0;
  for (int i = 0; i < count; ++i) {
    LongPoint a{points[i].x, points[i].y};
    const P& pb = points[i + 1 < count ? i + 1 : 0];
    LongPoint b{pb.x, pb.y};
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    // Rows whose sample height Y = scale*y + offsetY satisfies a.y <= Y < b.y.
    std::int64_t rowStart = static_cast<std::int64_t>(CeilDiv(Wide(a.y) - offsetY, scale));
    std::int64_t rowEnd = static_cast<std::int64_t>(CeilDiv(Wide(b.y) - offsetY, scale));
    rowStart = std::max<std::int64_t>(rowStart, 0);
    rowEnd = std::min<std::int64_t>(rowEnd, t.height);
    if (rowStart >= rowEnd) continue;
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    // Pixel column x is at or right of the edge when scale*x + offsetX >= X(Y), that is
    // x >= ceil(((a.x - offsetX)*dy + (Y - a.y)*dx) / (scale*dy)).
    const std::int64_t den = std::int64_t{scale} * dy;
    const Wide y0 = Wide(scale) * rowStart + offsetY;
    const Wide num = (Wide(a.x) - offsetX) * dy + (y0 - a.y) * dx;
    Edge e;
    e.rowStart = rowStart;
    e.rowEnd = rowEnd;
    e.den = den;
    e.q = static_cast<std::int64_t>(FloorDiv(num, den));
    e.r = static_cast<std::int64_t>(num - Wide(e.q) * den);
    const std::int64_t step = std::int64_t{scale} * dx;  // numerator change per row
    e.stepQ = static_cast<std::int64_t>(FloorDiv(step, den));
    e.stepR = step - e.stepQ * den;
    edges_.push_back(e);
    firstRow = std::min(firstRow, rowStart);
    endRow = std::max(endRow, rowEnd);
  }
  if (edges_.size() < 2) return;
  std::sort(edges_.begin(), edges_.end(),
            [](const Edge& a, const Edge& b) { return a.rowStart < b.rowStart; });

  active_.clear();
  std::size_t next = 0;
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    // Drop finished edges, take in the ones starting here.
    std::size_t kept = 0;
    for (int index : active_) {
      if (edges_[index].rowEnd > y) active_[kept++] = index;
    }
    active_.resize(kept);
    while (next < edges_.size() && edges_[next].rowStart == y) {
      active_.push_back(static_cast<int>(next));
      ++next;
    }
    for (int index : active_) {
      Edge& e = edges_[index];
      e.crossing = e.q + (e.r > 0 ? 1 : 0);
      e.q += e.stepQ;
      e.r += e.stepR;
      if (e.r >= e.den) {
        e.r -= e.den;
        ++e.q;
      }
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

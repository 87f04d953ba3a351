// Alternate-rule (even-odd) polygon fill with exact integer crossings, clipped to the window.
#pragma once

#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "PixelTarget.h"

// A position that may lie beyond the 32-bit range, such as a wide pen's corner.
struct LongPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// One polygon edge walked down the pixel rows it crosses. On row y it crosses at
// X = a.x + (y - a.y)*dx/dy, and the pixels at or right of it start at ceil(X), kept as
// q + (r > 0) with 0 <= r < dy, so stepping a row is additions only.
struct ScanEdge {
  std::int64_t rowStart;  // first pixel row the edge crosses in the window
  std::int64_t rowEnd;    // one past the last
  std::int64_t q;
  std::int64_t r;
  std::int64_t stepQ;
  std::int64_t stepR;
  std::int64_t den;
  std::int64_t crossing;  // on the row being filled

  // Sets up the edge a-b for rows firstRow..endRow-1; false when it crosses none of them.
  bool Start(LongPoint a, LongPoint b, std::int64_t firstRow, std::int64_t endRow);
  std::int64_t Crossing() const { return q + (r > 0 ? 1 : 0); }
  void Step() {
    q += stepQ;
    r += stepR;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
};

// Fills a convex polygon (a wide pen's segment body) by the same pixel rule as PolygonFiller,
// without its scratch buffers or sorting. At most 8 points.
void FillConvexPolygon(const PixelTarget& target, const LongPoint* points, int count,
                       std::uint32_t pixel);

// Scratch buffers live in the object and grow only for a polygon with more edges than any
// before it, so filling does not allocate once warmed up.
class PolygonFiller {
 public:
  explicit PolygonFiller(int edgeCapacity = 1024);

  // Fills the closed polygon through points[0..count-1]. Pixel (x, y) is filled when the point
  // (x, y) lies inside by the alternate rule; a point on a left or top edge counts as inside,
  // on a right or bottom edge as outside.
  void Fill(const PixelTarget& target, const IntPoint* points, int count, std::uint32_t pixel);

 private:
  std::vector<ScanEdge> edges_;
  std::vector<std::uint64_t> order_;  // edges by first row
  std::vector<int> active_;
};

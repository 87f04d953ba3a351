// Alternate-rule (even-odd) polygon fill with exact integer crossings, clipped to the grid.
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

// Scratch buffers live in the object and grow only for a polygon with more edges than any
// before it, so filling does not allocate once warmed up.
class PolygonFiller {
 public:
  explicit PolygonFiller(int edgeCapacity = 1024);

  // Fills the closed polygon through points[0..count-1]. Pixel (x, y) is filled when the point
  // (x, y) lies inside by the alternate rule; a point on a left or top edge counts as inside,
  // on a right or bottom edge as outside.
  void Fill(const PixelTarget& target, const IntPoint* points, int count, std::uint32_t pixel) {
    Fill(target, points, count, 1, 0, 0, pixel);
  }

  // The same with the points given in units of 1/scale pixel: pixel (x, y) is tested at the
  // point (scale*x + offsetX, scale*y + offsetY) of the points' units.
  void Fill(const PixelTarget& target, const IntPoint* points, int count, int scale, int offsetX,
            int offsetY, std::uint32_t pixel);
  void Fill(const PixelTarget& target, const LongPoint* points, int count, std::uint32_t pixel);

 private:
  template <typename P>
  void Scan(const PixelTarget& target, const P* points, int count, int scale, int offsetX,
            int offsetY, std::uint32_t pixel);

  struct Edge {
    std::int64_t rowStart;  // first pixel row the edge crosses
    std::int64_t rowEnd;    // one past the last
    std::int64_t q;         // crossing = q + (r > 0): the first pixel at or right of the edge
    std::int64_t r;
    std::int64_t stepQ;
    std::int64_t stepR;
    std::int64_t den;
    std::int64_t crossing;  // on the row being filled
  };
  std::vector<Edge> edges_;
  std::vector<int> active_;
};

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
  // The same from a's row on, for a above b and a's row before endRow: no division for the
  // start, none at all for an edge of one row.
  void StartAtTop(LongPoint a, LongPoint b, std::int64_t endRow) {
    rowStart = a.y;
    rowEnd = b.y < endRow ? b.y : endRow;
    q = a.x;
    r = 0;
    den = b.y - a.y;
    stepQ = 0;
    stepR = 0;
    if (rowEnd - rowStart > 1) StepsOf(b.x - a.x, den, &stepQ, &stepR);
  }
  // StartAtTop with a's row's crossing taken and the edge stepped to the next row, from values
  // at hand: reading back fields just written separately stalls the processor when the
  // compiler reads two at once.
  void EnterAtTop(LongPoint a, LongPoint b, std::int64_t endRow) {
    const std::int64_t end = b.y < endRow ? b.y : endRow;
    const std::int64_t dy = b.y - a.y;
    std::int64_t sq = 0;
    std::int64_t sr = 0;
    if (end - a.y > 1) StepsOf(b.x - a.x, dy, &sq, &sr);
    rowStart = a.y;
    rowEnd = end;
    den = dy;
    stepQ = sq;
    stepR = sr;
    crossing = a.x;
    q = a.x + sq;  // the remainder starts at 0 and stepR < den: no carry
    r = sr;
  }
  std::int64_t Crossing() const { return q + (r > 0 ? 1 : 0); }
  // The whole pixels and the remainder that one row down adds, for a width dx over dy rows.
  static void StepsOf(std::int64_t dx, std::int64_t dy, std::int64_t* stepQ, std::int64_t* stepR);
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
  // The outline cut at its first point and where it turns between going down and going up: each
  // chain crosses every row it spans exactly once, so a curve of hundreds of short edges is
  // filled as a few chains walked down the rows, edge after edge, rather than as hundreds of
  // edges to sort and track.
  struct Chain {
    int at;               // the point the current edge starts from
    int step;             // +1 or -1: the next point down the chain (wrapping around the outline)
    std::int64_t rowEnd;  // one past the last row it crosses in the window
    ScanEdge edge;        // the current edge
  };
  // The edge of chain c crossing row y, where the chain's walk has reached row y.
  void Enter(Chain& c, std::int64_t y, const PixelTarget& t);

  const IntPoint* points_ = nullptr;  // the outline being filled
  int count_ = 0;
  std::vector<Chain> chains_;
  std::vector<std::uint64_t> order_;  // chains by first row
  std::vector<int> active_;
};

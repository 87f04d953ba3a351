// Geometric pens wider than one pixel: round caps and joins, solid.
#pragma once

#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "PixelTarget.h"

class WidePen {
 public:
  // Widths above this are drawn at this width: a pen that wide covers any picture anyway.
  static constexpr int kMaxWidth = 1 << 14;

  WidePen();
  void SetWidth(int width);
  int Width() const { return width_; }

  // The pen's dot centred on p: what a zero-length line, a cap or a round join paints.
  void Dot(const PixelTarget& target, IntPoint p, std::uint32_t pixel) const {
    Run(target, p.y, p.x, p.x, pixel);
  }
  // The dots centred on (x, y) for every x from x0 to x1.
  void Run(const PixelTarget& target, std::int64_t y, std::int64_t x0, std::int64_t x1,
           std::uint32_t pixel) const;
  // A segment with round ends at both points.
  void Segment(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel) const;
  // The straight body of a segment between its two end dots.
  void Body(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel) const;

 private:
  int width_ = 0;
  std::vector<int> dotLeft_;  // per dot row, first and last column relative to the centre
  std::vector<int> dotRight_;
};

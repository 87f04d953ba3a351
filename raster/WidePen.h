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
  void SetWidth(int width) {
    if (width != width_) Resize(width);
  }
  int Width() const { return width_; }

  // The pen's dot centred on p: what a zero-length line, a cap or a round join paints.
  void Dot(const PixelTarget& target, IntPoint p, std::uint32_t pixel) const {
    Run(target, p.y, p.x, p.x, pixel);
  }
  // The dots centred on (x, y) for every x from x0 to x1.
  void Run(const PixelTarget& target, std::int64_t y, std::int64_t x0, std::int64_t x1,
           std::uint32_t pixel) const;
  // A segment with round ends at both points.
  void Segment(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel);
  // A dot at every point and a body between neighbours, and from the last point back to the
  // first when closed: a polyline or a polygon's outline.
  void Stroke(const PixelTarget& target, const IntPoint* points, int count, bool closed,
              std::uint32_t pixel);
  // The straight body of a segment between its two end dots.
  void Body(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel) const;

 private:
  // The faces are drawn as thousands of segments one to three pixels long, whose two dots and
  // body cost far more to work out than the few spans they cover. For narrow pens such a
  // segment's whole shape is worked out once, by drawing it with Dot and Body into a scratch
  // grid, and kept as one span per row relative to the start point.
  static constexpr int kShortWidth = 8;
  static constexpr int kShortReach = 3;  // largest |dx| and |dy| kept
  static constexpr int kShortSide = 2 * kShortReach + 1;
  static constexpr int kShortRows = kShortWidth + 2 * kShortReach;
  static constexpr int kShortSpan = 16;  // longest span of a row kept
  struct ShortShape {
    enum State : std::uint8_t { kUnknown, kSpans, kGeneral } state = kUnknown;
    std::int8_t top = 0;  // first row relative to the start point
    std::int8_t rows = 0;
    std::int8_t minLeft = 0;  // the columns of all rows
    std::int8_t maxRight = 0;
    std::int8_t left[kShortRows] = {};
    std::int8_t right[kShortRows] = {};
  };
  // The stored shape of the segment from -> to (dot, body, dot; a zero-length segment's body
  // included), or null when it is not short or not one span per row.
  const ShortShape* ShortShapeOf(IntPoint from, IntPoint to) {
    if (width_ > kShortWidth) return nullptr;
    // As unsigned numbers, the differences from -kShortReach to kShortReach plus kShortReach
    // are the only ones up to 2 * kShortReach.
    const auto dx = static_cast<std::uint64_t>(std::int64_t{to.x} - from.x + kShortReach);
    const auto dy = static_cast<std::uint64_t>(std::int64_t{to.y} - from.y + kShortReach);
    if (dx >= kShortSide || dy >= kShortSide) return nullptr;
    ShortShape& shape = shortShapes_[dy * kShortSide + dx];
    if (shape.state == ShortShape::kUnknown) {
      MakeShortShape(shape, static_cast<int>(dx) - kShortReach, static_cast<int>(dy) - kShortReach);
    }
    return shape.state == ShortShape::kSpans ? &shape : nullptr;
  }
  void MakeShortShape(ShortShape& shape, int dx, int dy) const;
  void Resize(int width);

  int width_ = 0;
  std::vector<int> dotLeft_;  // per dot row, first and last column relative to the centre
  std::vector<int> dotRight_;
  ShortShape shortShapes_[kShortSide * kShortSide];
};

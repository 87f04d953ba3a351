// Wide pens: a dot shaped like the pen's circle at each end and join, and the segment body
// between them.
#include "WidePen.h"

#include <algorithm>
#include <cmath>

#include "EllipseScan.h"
#include "PolygonFill.h"

WidePen::WidePen() {
  dotLeft_.reserve(64);
  dotRight_.reserve(64);
  SetWidth(2);
}

void WidePen::Resize(int width) {
  width = std::clamp(width, 1, kMaxWidth);
  if (width == width_) return;
  width_ = width;
  for (ShortShape& shape : shortShapes_) shape.state = ShortShape::kUnknown;
  dotLeft_.assign(width, 0);
  dotRight_.assign(width, -1);
  // The dot is the filled ellipse of the width x width box starting width/2 up and left of the
  // centre, so even widths sit on the pixel corner and odd ones on the centre pixel.
  const int lo = -(width / 2);
  const int hi = lo + width - 1;
  ScanEllipse(
      lo, lo, hi, hi, lo, hi,
      [&](std::int64_t y, std::int64_t outerL, std::int64_t, std::int64_t, std::int64_t outerR) {
        dotLeft_[y - lo] = static_cast<int>(outerL);
        dotRight_[y - lo] = static_cast<int>(outerR);
      });
}

void WidePen::Run(const PixelTarget& t, std::int64_t y, std::int64_t x0, std::int64_t x1,
                  std::uint32_t pixel) const {
  const std::int64_t top = y - width_ / 2;
  const std::int64_t first = std::max<std::int64_t>(0, t.top - top);
  const std::int64_t last = std::min<std::int64_t>(width_ - 1, std::int64_t{t.bottom} - 1 - top);
  for (std::int64_t i = first; i <= last; ++i) {
    t.FillSpan(static_cast<int>(top + i), x0 + dotLeft_[i], x1 + dotRight_[i], pixel);
  }
}

void WidePen::MakeShortShape(ShortShape& shape, int dx, int dy) const {
  // Drawn around the middle of a grid with room to spare on every side: a shape that reaches
  // the grid's edge, leaves a row empty or a gap in a row is drawn the general way.
  constexpr int kGrid = 32;
  constexpr int kOrigin = kGrid / 2;
  std::uint32_t grid[kGrid * kGrid] = {};
  const PixelTarget scratch{grid, kGrid, kGrid, kGrid, 0, 0, kGrid, kGrid};
  const IntPoint from{kOrigin, kOrigin};
  const IntPoint to{kOrigin + dx, kOrigin + dy};
  Dot(scratch, from, 1);
  Body(scratch, from, to, 1);
  Dot(scratch, to, 1);
  shape.state = ShortShape::kGeneral;
  int rows = 0;
  int top = 0;
  bool ended = false;
  for (int y = 0; y < kGrid; ++y) {
    const std::uint32_t* row = grid + y * kGrid;
    int first = 0;
    while (first < kGrid && row[first] == 0) ++first;
    if (first == kGrid) {
      ended = rows > 0;
      continue;
    }
    int last = kGrid - 1;
    while (row[last] == 0) --last;
    for (int x = first; x <= last; ++x) {
      if (row[x] == 0) return;
    }
    if (ended || y == 0 || y == kGrid - 1 || first == 0 || last == kGrid - 1) return;
    if (last - first >= kShortSpan) return;
    if (rows == kShortRows) return;
    if (rows == 0) top = y;
    shape.left[rows] = static_cast<std::int8_t>(first - kOrigin);
    shape.right[rows] = static_cast<std::int8_t>(last - kOrigin);
    ++rows;
  }
  shape.top = static_cast<std::int8_t>(top - kOrigin);
  shape.rows = static_cast<std::int8_t>(rows);
  shape.minLeft = *std::min_element(shape.left, shape.left + rows);
  shape.maxRight = *std::max_element(shape.right, shape.right + rows);
  shape.state = ShortShape::kSpans;
}

namespace {

template <typename Shape>
void DrawShape(const PixelTarget& t, const Shape& shape, IntPoint at, std::uint32_t pixel) {
  const std::int64_t top = std::int64_t{at.y} + shape.top;
  if (top >= t.top && top + shape.rows <= t.bottom &&
      std::int64_t{at.x} + shape.minLeft >= t.left &&
      std::int64_t{at.x} + shape.maxRight < t.right) {
    // Wholly inside the window, as nearly every segment is: spans of a few pixels written
    // without clipping each.
    std::uint32_t* row = t.Row(static_cast<int>(top)) + at.x;
    for (int i = 0; i < shape.rows; ++i, row += t.stride) {
      std::uint32_t* p = row + shape.left[i];
      // Stored spans are at most kShortSpan pixels: stores without a loop.
      // clang-format off
      switch (shape.right[i] - shape.left[i]) {
        case 15: p[15] = pixel; [[fallthrough]];
        case 14: p[14] = pixel; [[fallthrough]];
        case 13: p[13] = pixel; [[fallthrough]];
        case 12: p[12] = pixel; [[fallthrough]];
        case 11: p[11] = pixel; [[fallthrough]];
        case 10: p[10] = pixel; [[fallthrough]];
        case 9: p[9] = pixel; [[fallthrough]];
        case 8: p[8] = pixel; [[fallthrough]];
        case 7: p[7] = pixel; [[fallthrough]];
        case 6: p[6] = pixel; [[fallthrough]];
        case 5: p[5] = pixel; [[fallthrough]];
        case 4: p[4] = pixel; [[fallthrough]];
        case 3: p[3] = pixel; [[fallthrough]];
        case 2: p[2] = pixel; [[fallthrough]];
        case 1: p[1] = pixel; [[fallthrough]];
        default: p[0] = pixel;
      }
      // clang-format on
    }
    return;
  }
  const std::int64_t first = std::max<std::int64_t>(0, t.top - top);
  const std::int64_t end = std::min<std::int64_t>(shape.rows, t.bottom - top);
  for (std::int64_t i = first; i < end; ++i) {
    t.FillSpan(static_cast<int>(top + i), std::int64_t{at.x} + shape.left[i],
               std::int64_t{at.x} + shape.right[i], pixel);
  }
}

}  // namespace

void WidePen::Segment(const PixelTarget& t, IntPoint from, IntPoint to, std::uint32_t pixel) {
  if (from.x == to.x && from.y == to.y) {
    Dot(t, from, pixel);
  } else if (const ShortShape* shape = ShortShapeOf(from, to)) {
    DrawShape(t, *shape, from, pixel);
  } else {
    Dot(t, from, pixel);
    Body(t, from, to, pixel);
    Dot(t, to, pixel);
  }
}

void WidePen::Stroke(const PixelTarget& t, const IntPoint* points, int count, bool closed,
                     std::uint32_t pixel) {
  if (count < 1) return;
  // A short pair is drawn whole, dots included; a long one as its first dot and its body, the
  // second dot coming with the next pair, or at the end of an open line.
  bool lastDotDrawn = false;
  const int pairs = closed ? count : count - 1;
  for (int i = 0; i < pairs; ++i) {
    const IntPoint from = points[i];
    const IntPoint to = points[i + 1 < count ? i + 1 : 0];
    if (const ShortShape* shape = ShortShapeOf(from, to)) {
      DrawShape(t, *shape, from, pixel);
      lastDotDrawn = true;
    } else {
      Dot(t, from, pixel);
      Body(t, from, to, pixel);
      lastDotDrawn = false;
    }
  }
  if (!closed && !lastDotDrawn) Dot(t, points[count - 1], pixel);
}

void WidePen::Body(const PixelTarget& t, IntPoint from, IntPoint to, std::uint32_t pixel) const {
  const int w = width_;
  if (from.y == to.y) {
    const std::int64_t top = std::int64_t{from.y} - w / 2;
    const std::int64_t x0 = std::min(from.x, to.x);
    const std::int64_t x1 = std::max(from.x, to.x);
    for (std::int64_t y = std::max<std::int64_t>(top, t.top);
         y < std::min<std::int64_t>(top + w, t.bottom); ++y) {
      t.FillSpan(static_cast<int>(y), x0, x1, pixel);
    }
    return;
  }
  if (from.x == to.x) {
    const std::int64_t left = std::int64_t{from.x} - w / 2;
    const std::int64_t y0 = std::max<std::int64_t>(std::min(from.y, to.y), t.top);
    const std::int64_t y1 = std::min<std::int64_t>(std::max(from.y, to.y), t.bottom - 1);
    for (std::int64_t y = y0; y <= y1; ++y) {
      t.FillSpan(static_cast<int>(y), left, left + w - 1, pixel);
    }
    return;
  }
  // A slanted body is the band of the pen's width across the line, with its corners rounded
  // to whole pixels: the width across is split into halves rounded to nearest, the extra pixel
  // of an odd split going to the side above the line (x right of it when it rises).
  const double dx = double(to.x) - from.x;
  const double dy = double(to.y) - from.y;
  // Below 2^26 the squares are exact and sqrt is the quicker call.
  const bool small = std::fabs(dx) < 67108864.0 && std::fabs(dy) < 67108864.0;
  const double length = small ? std::sqrt(dx * dx + dy * dy) : std::hypot(dx, dy);
  const double wx = w * std::fabs(dy) / length;
  const double wy = w * std::fabs(dx) / length;
  auto round = [](double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); };
  std::int64_t narrowX = round(wx / 2);
  std::int64_t narrowY = round(wy / 2);
  std::int64_t wideX = round((wx + 1) / 2);
  std::int64_t wideY = round((wy + 1) / 2);
  if (dx < 0) {
    narrowY = -narrowY;
    wideY = -wideY;
  }
  if (dy < 0) {
    std::swap(narrowX, wideX);
    std::swap(narrowY, wideY);
    narrowX = -narrowX;
    wideX = -wideX;
  }
  const LongPoint quad[4] = {
      {std::int64_t{from.x} - narrowX, std::int64_t{from.y} + narrowY},
      {std::int64_t{from.x} + wideX, std::int64_t{from.y} - wideY},
      {std::int64_t{to.x} + wideX, std::int64_t{to.y} - wideY},
      {std::int64_t{to.x} - narrowX, std::int64_t{to.y} + narrowY},
  };
  FillConvexPolygon(t, quad, 4, pixel);
}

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

void WidePen::SetWidth(int width) {
  width = std::clamp(width, 1, kMaxWidth);
  if (width == width_) return;
  width_ = width;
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

void WidePen::Segment(const PixelTarget& t, IntPoint from, IntPoint to, std::uint32_t pixel) const {
  Dot(t, from, pixel);
  if (from.x != to.x || from.y != to.y) {
    Body(t, from, to, pixel);
    Dot(t, to, pixel);
  }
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

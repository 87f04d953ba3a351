// Rows of a pixel ellipse inside a box, by an integer error-term walk (Zingl's rectangle
// ellipse), reported row by row so the caller can fill spans without storing the outline.
#pragma once

#include <cmath>
#include <cstdint>

// For the ellipse whose outline touches columns left..right and rows top..bottom (all
// included; left <= right, top <= bottom), calls row(y, outerLeft, innerLeft, innerRight,
// outerRight) for every row, possibly more than once: the outline covers outerLeft..innerLeft and
// innerRight..outerRight, the interior lies between. Boxes wider or taller than kExactLimit are
// approximated from the ellipse equation, only for rows visibleTop..visibleBottom.
constexpr std::int64_t kExactEllipseLimit = 65535;

template <typename RowFn>
void ScanEllipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 std::int64_t visibleTop, std::int64_t visibleBottom, RowFn&& row) {
  const std::int64_t a = right - left;
  const std::int64_t b = bottom - top;
  if (a < 0 || b < 0) return;
  if (a > kExactEllipseLimit || b > kExactEllipseLimit) {
    // Far larger than anything drawn in practice: sample the equation per visible row.
    const double cx = (double(left) + double(right)) / 2;
    const double cy = (double(top) + double(bottom)) / 2;
    const double rx = double(a) / 2 + 0.5;
    const double ry = double(b) / 2 + 0.5;
    auto halfWidth = [&](std::int64_t y) {
      const double v = (double(y) - cy) / ry;
      return v * v >= 1 ? -1.0 : rx * std::sqrt(1 - v * v);
    };
    const std::int64_t y0 = top > visibleTop ? top : visibleTop;
    const std::int64_t y1 = bottom < visibleBottom ? bottom : visibleBottom;
    for (std::int64_t y = y0; y <= y1; ++y) {
      const double h = halfWidth(y);
      if (h < 0) continue;
      const double hn = std::fmax(halfWidth(y - 1), halfWidth(y + 1));
      const auto outerL = static_cast<std::int64_t>(std::ceil(cx - h));
      const auto outerR = static_cast<std::int64_t>(std::floor(cx + h));
      std::int64_t innerL = hn < 0 ? outerR : static_cast<std::int64_t>(std::ceil(cx - hn)) - 1;
      std::int64_t innerR = hn < 0 ? outerL : static_cast<std::int64_t>(std::floor(cx + hn)) + 1;
      if (innerL < outerL) innerL = outerL;
      if (innerR > outerR) innerR = outerR;
      row(y, outerL, innerL, innerR, outerR);
    }
    return;
  }

  const std::int64_t b1 = b & 1;
  std::int64_t dx = 4 * (1 - a) * b * b;
  std::int64_t dy = 4 * (b1 + 1) * a * a;
  std::int64_t err = dx + dy + b1 * a * a;
  const std::int64_t stepA = 8 * a * a;
  const std::int64_t stepB = 8 * b * b;
  std::int64_t x0 = left;
  std::int64_t x1 = right;
  std::int64_t y0 = top + (b + 1) / 2;  // lower half, going down
  std::int64_t y1 = y0 - b1;            // upper half, going up
  // The row pair being walked: x0 and x1 where the walk entered it.
  std::int64_t rowOuterL = x0;
  std::int64_t rowOuterR = x1;
  bool rowOpen = false;
  std::int64_t lastL = x0;
  std::int64_t lastR = x1;
  do {
    if (!rowOpen) {
      rowOuterL = x0;
      rowOuterR = x1;
      rowOpen = true;
    }
    lastL = x0;
    lastR = x1;
    const std::int64_t e2 = 2 * err;
    if (e2 <= dy) {
      row(y0, rowOuterL, lastL, lastR, rowOuterR);
      if (y1 != y0) row(y1, rowOuterL, lastL, lastR, rowOuterR);
      rowOpen = false;
      ++y0;
      --y1;
      err += dy += stepA;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++x0;
      --x1;
      err += dx += stepB;
    }
  } while (x0 <= x1);
  if (rowOpen) {
    row(y0, rowOuterL, lastL, lastR, rowOuterR);
    if (y1 != y0) row(y1, rowOuterL, lastL, lastR, rowOuterR);
  }
  // A very flat ellipse stops before reaching its top and bottom rows: finish the tips.
  while (y0 - y1 < b) {
    row(y0, x0 - 1, x0 - 1, x1 + 1, x1 + 1);
    row(y1, x0 - 1, x0 - 1, x1 + 1, x1 + 1);
    ++y0;
    --y1;
  }
}

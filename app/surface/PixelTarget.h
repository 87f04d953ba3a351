// A 32-bit pixel grid the raster routines write into, with clipped span filling.
#pragma once

#include <cstddef>
#include <cstdint>

struct PixelTarget {
  std::uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next

  bool Empty() const { return bits == nullptr || width <= 0 || height <= 0; }
  std::uint32_t* Row(int y) const { return bits + stride * y; }

  // Pixels x0..x1 (both included) of row y; any part outside the grid is left out.
  void FillSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) const {
    if (y < 0 || y >= height) return;
    if (x0 < 0) x0 = 0;
    if (x1 >= width) x1 = width - 1;
    if (x0 > x1) return;
    std::uint32_t* p = Row(y) + x0;
    std::uint32_t* const end = Row(y) + x1 + 1;
    while (p != end) *p++ = pixel;
  }
};

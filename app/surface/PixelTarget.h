// A 32-bit pixel grid the raster routines write into, with clipped span filling.
#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sets count pixels from p on; four at a time where the processor has 128-bit stores.
inline void Fill(std::uint32_t* p, std::int64_t count, std::uint32_t pixel) {
#if defined(__SSE2__)
  if (count >= 8) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; count >= 4; count -= 4, p += 4) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
    }
  }
#endif
  while (count-- > 0) *p++ = pixel;
}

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
    Fill(Row(y) + x0, x1 - x0 + 1, pixel);
  }
};

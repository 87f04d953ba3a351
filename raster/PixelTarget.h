// A 32-bit pixel grid the raster routines write into, with clipped span filling.
#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sets count pixels from p on. Where the processor has 128-bit stores, a run is written as an
// unaligned store at each end and aligned stores between them, four to a loop: unaligned
// stores that cross cache lines, as most of a row's do, cost twice, and a face's spans are
// mostly a few dozen pixels, too short for a string store to pay off.
inline void Fill(std::uint32_t* p, std::int64_t count, std::uint32_t pixel) {
#if defined(__SSE2__)
  if (count >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    std::uint32_t* const end = p + count;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), four);
    if (count <= 8) return;
    // The first 16-byte boundary after p: the pixels before it are written by the first store.
    auto* a = reinterpret_cast<std::uint32_t*>((reinterpret_cast<std::uintptr_t>(p) + 16) &
                                               ~std::uintptr_t{15});
    for (; end - a >= 16; a += 16) {
      _mm_store_si128(reinterpret_cast<__m128i*>(a), four);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 4), four);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 8), four);
      _mm_store_si128(reinterpret_cast<__m128i*>(a + 12), four);
    }
    for (; end - a >= 4; a += 4) _mm_store_si128(reinterpret_cast<__m128i*>(a), four);
    return;
  }
#endif
  while (count-- > 0) *p++ = pixel;
}

// The routines write only inside the window left..right-1 x top..bottom-1, which lies on the
// grid: the whole grid, or the part of it the surface's clip rectangle leaves open. Every limit
// is checked once per row or span, never per pixel.
struct PixelTarget {
  std::uint32_t* bits = nullptr;  // pixel (0, 0)
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return bits == nullptr || left >= right || top >= bottom; }
  std::uint32_t* Row(int y) const { return bits + stride * y; }

  // Pixels x0..x1 (both included) of row y; any part outside the window is left out.
  void FillSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) const {
    if (y < top || y >= bottom) return;
    if (x0 < left) x0 = left;
    if (x1 >= right) x1 = right - 1;
    if (x0 > x1) return;
    Fill(Row(y) + x0, x1 - x0 + 1, pixel);
  }
};

// Exact integer helpers for the raster routines: 128-bit products and floor/ceil division.
#pragma once

#include <cstdint>
#include <limits>

using Wide = __int128;

inline bool FitsIn64(Wide v) {
  return v >= std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

// floor(a / b) for b > 0. Values within 64 bits, the usual case, divide in 64 bits: a 128-bit
// division is a library call many times slower.
inline Wide FloorDiv(Wide a, Wide b) {
  if (FitsIn64(a) && FitsIn64(b)) {
    const auto a64 = static_cast<std::int64_t>(a);
    const auto b64 = static_cast<std::int64_t>(b);
    std::int64_t q = a64 / b64;
    if (a64 % b64 != 0 && a64 < 0) --q;
    return q;
  }
  Wide q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// ceil(a / b) for b > 0.
inline Wide CeilDiv(Wide a, Wide b) {
  return -FloorDiv(-a, b);
}

// v limited to lo..hi, as a 64-bit value.
inline std::int64_t Clamp64(Wide v, std::int64_t lo, std::int64_t hi) {
  return static_cast<std::int64_t>(v < lo ? Wide(lo) : v > hi ? Wide(hi) : v);
}

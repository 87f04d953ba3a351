// Exact integer helpers for the raster routines: 128-bit products and floor/ceil division.
#pragma once

#include <cstdint>

using Wide = __int128;

// floor(a / b) for b > 0.
inline Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// ceil(a / b) for b > 0.
inline Wide CeilDiv(Wide a, Wide b) {
  Wide q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return q;
}

// v limited to lo..hi, as a 64-bit value.
inline std::int64_t Clamp64(Wide v, std::int64_t lo, std::int64_t hi) {
  return static_cast<std::int64_t>(v < lo ? Wide(lo) : v > hi ? Wide(hi) : v);
}

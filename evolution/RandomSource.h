// The program's one random generator and the four functions every breeding decision uses.
#pragma once

#include <cstdint>

// Linear congruential generator: s := s * 214013 + 2531011 (mod 2^32), r = (s >> 16) & 0x7FFF.
// One state for the whole program, 1 at start, never reseeded. The functions are inline because
// a breeding step makes tens of thousands of draws.
namespace random_source_detail {
inline std::uint32_t state = 1;
}

// The state after s, and the draw a state gives: for code that walks many draws in a register.
constexpr std::uint32_t NextRandomState(std::uint32_t s) {
  return s * 214013u + 2531011u;
}
constexpr int DrawOfState(std::uint32_t s) {
  return static_cast<int>((s >> 16) & 0x7FFF);
}

// One draw: a whole number 0..32767.
inline int NextRandom() {
  std::uint32_t& s = random_source_detail::state;
  s = NextRandomState(s);
  return DrawOfState(s);
}
inline std::uint32_t RandomState() {
  return random_source_detail::state;
}
// For tests and tools that replay a run from the start.
inline void SetRandomState(std::uint32_t state) {
  random_source_detail::state = state;
}

// r / 32768: 0 <= u < 1. One draw.
inline double RandomUnit() {
  return NextRandom() / 32768.0;
}

// trunc(r * n / 32768) in floating point: 0..n-1. One draw.
inline int RandomIndex(int n) {
  const int r = NextRandom();
  return static_cast<int>(static_cast<double>(r) * n / 32768.0);
}

// k weights (2..6) summing to 1: the first i whose running sum exceeds u = r / 32768, else 0.
// One draw.
int WeightedChoice(const double* weights, int count);
template <typename... W>
int WeightedChoice(W... weights) {
  const double w[] = {static_cast<double>(weights)...};
  return WeightedChoice(w, static_cast<int>(sizeof...(weights)));
}

// 0 unless u = r / 32768 < p; then a second draw r2 gives -a + trunc(r2 * (2a + 1) / 32768),
// a whole number from -a to a. One draw, or two when u < p.
inline int RandomDelta(int amplitude, double probability) {
  const double u = NextRandom() / 32768.0;
  if (!(u < probability)) return 0;
  const int r2 = NextRandom();
  return -amplitude + static_cast<int>(static_cast<double>(r2) * (2 * amplitude + 1) / 32768.0);
}

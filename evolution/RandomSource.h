// The program's one random generator and the four functions every breeding decision uses.
#pragma once

#include <cstdint>

// Linear congruential generator: s := s * 214013 + 2531011 (mod 2^32), r = (s >> 16) & 0x7FFF.
// One state for the whole program, 1 at start, never reseeded.
int NextRandom();
std::uint32_t RandomState();
// For tests and tools that replay a run from the start.
void SetRandomState(std::uint32_t state);

double RandomUnit();
int RandomIndex(int n);
// k weights (2..6) summing to 1; the first i whose running sum exceeds u, else 0.
int WeightedChoice(const double* weights, int count);
template <typename... W>
int WeightedChoice(W... weights) {
  const double w[] = {static_cast<double>(weights)...};
  return WeightedChoice(w, static_cast<int>(sizeof...(weights)));
}
int RandomDelta(int amplitude, double probability);

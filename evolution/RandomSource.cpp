// The random generator and its four functions; the order and number of draws are behaviour.
#include "RandomSource.h"

namespace {
std::uint32_t gState = 1;
}

int NextRandom() {
  gState = gState * 214013u + 2531011u;
  return static_cast<int>((gState >> 16) & 0x7FFF);
}

std::uint32_t RandomState() { return gState; }
void SetRandomState(std::uint32_t state) { gState = state; }

double RandomUnit() { return NextRandom() / 32768.0; }

int RandomIndex(int n) {
  const int r = NextRandom();
  return static_cast<int>(static_cast<double>(r) * n / 32768.0);
}

int WeightedChoice(const double* weights, int count) {
  const double u = NextRandom() / 32768.0;
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    if (u < sum) return i;
  }
  return 0;
}

int RandomDelta(int amplitude, double probability) {
  const double u = NextRandom() / 32768.0;
  if (!(u < probability)) return 0;
  const int r2 = NextRandom();
  return -amplitude + static_cast<int>(static_cast<double>(r2) * (2 * amplitude + 1) / 32768.0);
}

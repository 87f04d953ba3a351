// The weighted choice of the random source (the other functions are inline in the header).
#include "RandomSource.h"

int WeightedChoice(const double* weights, int count) {
  const double u = NextRandom() / 32768.0;
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    if (u < sum) return i;
  }
  return 0;
}

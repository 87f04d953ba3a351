// Natural cubic spline: second derivatives from a tridiagonal system, then a cubic per interval.
#include "NaturalSpline.h"

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Intervals shorter than this are widened to it, so that coincident points cannot divide by 0.
constexpr double kMinInterval = 1e-10;

double Widened(double h) {
  return std::fabs(h) < kMinInterval ? kMinInterval : h;
}

}  // namespace

void SampleNaturalSpline(const double* t, const double* v, int n, int segments, double* sampleT,
                         double* sampleV) {
  if (n < 2 || n > kMaxSplinePoints || segments < 1) return;

  // Index n-1 is kept (all zero) so that a sample that reaches the last point evaluates to it.
  double mu[kMaxSplinePoints] = {};
  double lambda[kMaxSplinePoints] = {};
  double d[kMaxSplinePoints] = {};
  for (int i = 1; i <= n - 2; ++i) {
    double h0 = t[i] - t[i - 1];
    double h1 = t[i + 1] - t[i];
    mu[i] = h0 / (h0 + h1);
    lambda[i] = 1 - mu[i];
    h1 = Widened(h1);
    h0 = Widened(h0);
    d[i] = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0) / (h1 + h0);
  }

  // mu[i] M[i-1] + 2 M[i] + lambda[i] M[i+1] = d[i], M[0] = M[n-1] = 0: forward elimination,
  // then back substitution.
  double diag[kMaxSplinePoints] = {};
  double rhs[kMaxSplinePoints] = {};
  double M[kMaxSplinePoints] = {};
  for (int i = 1; i <= n - 2; ++i) {
    diag[i] = 2;
    rhs[i] = d[i];
    if (i > 1) {
      const double w = mu[i] / diag[i - 1];
      diag[i] = 2 - w * lambda[i - 1];
      rhs[i] = d[i] - w * rhs[i - 1];
    }
  }
  for (int i = n - 2; i >= 1; --i) {
    M[i] = (rhs[i] - lambda[i] * M[i + 1]) / diag[i];
  }

  double b1[kMaxSplinePoints] = {};
  double b2[kMaxSplinePoints] = {};
  double b3[kMaxSplinePoints] = {};
  for (int i = 0; i <= n - 2; ++i) {
    const double h = Widened(t[i + 1] - t[i]);
    b2[i] = M[i] / 2;
    b3[i] = (M[i + 1] - M[i]) / (6 * h);
    b1[i] = (v[i + 1] - v[i]) / h - h * b2[i] - h * (h * b3[i]);
  }

  // The sample positions first, two to an instruction where the processor has 128-bit vectors:
  // each lane's product, quotient and sum round as the scalar ones do, so the positions are
  // the same doubles, at half the divisions' cost, and the evaluation below no longer waits
  // on a division for each sample.
  const double range = t[n - 1] - t[0];
  const double steps = segments;
  int k = 0;
#if defined(__SSE2__)
  const __m128d start = _mm_set1_pd(t[0]);
  const __m128d width = _mm_set1_pd(range);
  const __m128d count = _mm_set1_pd(steps);
  for (; k + 1 <= segments; k += 2) {
    const __m128d at = _mm_set_pd(k + 1, k);
    _mm_storeu_pd(sampleT + k, _mm_add_pd(start, _mm_div_pd(_mm_mul_pd(at, width), count)));
  }
#endif
  for (; k <= segments; ++k) sampleT[k] = t[0] + k * range / steps;

  int c = 0;
  for (k = 0; k <= segments; ++k) {
    const double tau = sampleT[k];
    if (c + 1 < n && tau >= t[c + 1]) ++c;
    const double delta = tau - t[c];
    sampleV[k] = ((b3[c] * delta + b2[c]) * delta + b1[c]) * delta + v[c];
  }
  sampleT[0] = t[0];
  sampleV[0] = v[0];
}

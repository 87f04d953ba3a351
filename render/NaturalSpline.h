// The natural cubic spline through a few points, sampled at evenly spread positions.
#pragma once

inline constexpr int kMaxSplinePoints = 6;

// Samples the natural cubic spline v(t) through (t[i], v[i]), i = 0..n-1 (3 <= n <= 6, t strictly
// increasing), at segments + 1 positions evenly spread from t[0] to t[n-1] (segments >= 1).
// Writes sampleT[0..segments] and sampleV[0..segments]; sample 0 is exactly (t[0], v[0]).
void SampleNaturalSpline(const double* t, const double* v, int n, int segments, double* sampleT,
                         double* sampleV);

// exp, log and atan2 made of additions, multiplications and divisions only, so that they give
// the same doubles on every platform: the C library's own may differ in the last bit between
// the desktop build and the browser's, and a breeding step or a face check that depends on such a
// bit would make another run from the same saved steps.
#pragma once

#include <cmath>

// e^x for |x| up to about 700 (beyond, whatever ldexp makes of it): x = k ln 2 + r with
// |r| <= ln 2 / 2, e^r from its series to the 17th power (the terms past it are below 1e-17 of
// the sum), times 2^k exactly.
inline double PortableExp(double x) {
  constexpr double kLn2 = 0.6931471805599453;
  // ln 2 in two parts, the first with its low bits zero, so that k times it is exact.
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = (x - k * kLn2High) - k * kLn2Low;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 17; ++n) {
    term = term * r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

// ln x for x > 0 (0 for anything else): x = m 2^e with m in [sqrt(1/2), sqrt(2)), ln m as
// 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172, from its series to the 33rd power.
inline double PortableLog(double x) {
  if (!(x > 0.0) || !std::isfinite(x)) return 0.0;
  constexpr double kLn2 = 0.6931471805599453;
  constexpr double kSqrtHalf = 0.7071067811865476;
  int e = 0;
  double m = std::frexp(x, &e);  // exact: m in [0.5, 1)
  if (m < kSqrtHalf) {
    m *= 2.0;
    --e;
  }
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double power = s;
  double sum = 0.0;
  for (int n = 1; n <= 33; n += 2) {
    sum += power / n;
    power *= s2;
  }
  return 2.0 * sum + e * kLn2;
}

// The angle of (x, y) in radians, -pi..pi, as atan2: the octant by comparisons, then
// atan(t) for 0 <= t <= 1 as 2 atan(t / (1 + sqrt(1 + t^2))) (sqrt is exact to the last bit
// everywhere), the half angle's series to the 41st power.
inline double PortableAtan2(double y, double x) {
  constexpr double kPi = 3.141592653589793;
  if (x == 0.0 && y == 0.0) return 0.0;
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const bool steep = ay > ax;
  const double t = steep ? ax / ay : ay / ax;           // 0..1
  const double u = t / (1.0 + std::sqrt(1.0 + t * t));  // tan of half the angle, 0..0.415
  const double u2 = u * u;
  double power = u;
  double half = 0.0;
  for (int n = 1; n <= 41; n += 2) {
    half += ((n / 2) % 2 == 0 ? power : -power) / n;
    power *= u2;
  }
  double a = 2.0 * half;  // atan(t), 0..pi/4
  if (steep) a = kPi / 2 - a;
  if (x < 0.0) a = kPi - a;
  return y < 0.0 ? -a : a;
}

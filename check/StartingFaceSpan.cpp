// Ranges of the starting faces' relative points, and the test of a face against them.
#include "StartingFaceSpan.h"

#include <algorithm>
#include <cmath>

namespace {

// Hairline points that a bred child carries (the crossover copies these from its hair parent).
constexpr bool IsCarriedHairlinePoint(int j) {
  return j <= 16 || (j >= 24 && j <= 35) || (j >= 40 && j <= 48);
}

bool Counts(int v) {
  constexpr int kFaceValues = StartingFaceSpan::kFaceValues;
  return v < kFaceValues ? IsDrawnFacePoint(v / 2) : IsCarriedHairlinePoint((v - kFaceValues) / 2);
}

}  // namespace

bool IsDrawnFacePoint(int k) {
  constexpr int kUndrawn[][2] = {{25, 27},   {39, 45},   {59, 60},   {83, 90},  {97, 113},
                                 {123, 148}, {155, 157}, {165, 165}, {175, 177}};
  for (const auto& range : kUndrawn) {
    if (k >= range[0] && k <= range[1]) return false;
  }
  return true;
}

double StartingFaceSpan::Value(const Individual& r, int v) {
  const Point& p =
      v < kFaceValues ? r.face.relative[v / 2] : r.hair.haegiwa.relative[(v - kFaceValues) / 2];
  return v % 2 == 0 ? p.x : p.y;
}

void StartingFaceSpan::Learn(const Individual* faces, int count) {
  learned_ = count > 0;
  for (int v = 0; v < kValues; ++v) {
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < count; ++i) {
      const double x = Value(faces[i], v);
      lo = i == 0 ? x : std::min(lo, x);
      hi = i == 0 ? x : std::max(hi, x);
    }
    const double margin = std::max(kMinMargin, (hi - lo) / 2);
    spanLow_[v] = Counts(v) ? lo : -HUGE_VAL;
    spanHigh_[v] = Counts(v) ? hi : HUGE_VAL;
    low_[v] = spanLow_[v] - margin;
    high_[v] = spanHigh_[v] + margin;
  }
}

int StartingFaceSpan::CoordinatesOutside(const Individual& r) const {
  if (!learned_) return 0;
  int outside = 0;
  for (int v = 0; v < kValues; ++v) {
    const double x = Value(r, v);
    if (!(x >= low_[v] && x <= high_[v])) ++outside;  // NaN counts as outside
  }
  return outside;
}

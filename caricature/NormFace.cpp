// The mean of the starting faces' relative points.
#include "NormFace.h"

namespace {

// Adds one face's share, so `count` calls on a zeroed sum leave the mean: x of 10 and 20 gives 5 +
// 10 = 15.
template <int N>
void AddMean(Point (&sum)[N], const Point* points, int count) {
  for (int k = 0; k < N; ++k) {
    sum[k].x += points[k].x / count;
    sum[k].y += points[k].y / count;
  }
}

}  // namespace

NormFace MeanFace(const Individual* generation0, int count) {
  NormFace norm;
  // With no records the points stay zero and `known` false; `count` is a divisor below.
  if (generation0 == nullptr || count <= 0) return norm;
  for (int i = 0; i < count; ++i) {
    AddMean(norm.face, generation0[i].face.relative, count);
    AddMean(norm.haegiwa, generation0[i].hair.haegiwa.relative, count);
    AddMean(norm.kamiyouso, generation0[i].hair.kamiyouso.relative, count);
  }
  norm.known = true;
  return norm;
}

// The try-and-test procedure shared by the face and hairline point mutations.
#include "MutationGroups.h"

#include "RandomSource.h"

namespace {

// A move past an edge of the range is mirrored back inside it (and held inside should it
// overshoot the far edge too); infinite bounds leave the value as it is.
double Reflect(double v, double low, double high) {
  if (v < low) v = 2 * low - v;
  if (v > high) v = 2 * high - v;
  return v < low ? low : v;
}

}  // namespace

void MutateGroup(const MutationGroup& group, const Point* oldPoints, Point* buffer, double p,
                 PointBounds bounds) {
  for (int tries = 0;;) {
    for (int i = 0; i < group.pointCount; ++i) {
      const int k = group.points[i];
      if (!group.yOnly) buffer[k].x = oldPoints[k].x + RandomDelta(group.amplitude, p);
      buffer[k].y = oldPoints[k].y + RandomDelta(group.amplitude, p);
      if (bounds.low != nullptr) {
        if (!group.yOnly) buffer[k].x = Reflect(buffer[k].x, bounds.low[2 * k], bounds.high[2 * k]);
        buffer[k].y = Reflect(buffer[k].y, bounds.low[2 * k + 1], bounds.high[2 * k + 1]);
      }
    }
    if (group.zeroX >= 0) buffer[group.zeroX].x = 0.0;
    if (group.test == nullptr || group.test(buffer)) return;
    if (++tries >= kMaxGroupTries) break;
  }
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    buffer[k] = oldPoints[k];
  }
}

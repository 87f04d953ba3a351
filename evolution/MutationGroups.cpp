// The try-and-test procedure shared by the face and hairline point mutations.
#include "MutationGroups.h"

#include "RandomSource.h"

namespace {

bool WithinBounds(const MutationGroup& group, const Point* buffer, PointBounds bounds) {
  if (bounds.low == nullptr) return true;
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    const Point q = buffer[k];
    // The negated range test also rejects a NaN coordinate; both limits are inclusive.
    if (!(q.x >= bounds.low[2 * k] && q.x <= bounds.high[2 * k])) return false;
    if (!(q.y >= bounds.low[2 * k + 1] && q.y <= bounds.high[2 * k + 1])) return false;
  }
  return true;
}

}  // namespace

void MutateGroup(const MutationGroup& group, const Point* oldPoints, Point* buffer, double p,
                 PointBounds bounds) {
  for (int tries = 0;;) {
    // Each retry draws from oldPoints, not from the last try, so moves never add up: with
    // amplitude 1 the draws shift a coordinate by at most 1 even on try 50.
    for (int i = 0; i < group.pointCount; ++i) {
      const int k = group.points[i];
      if (!group.yOnly) buffer[k].x = oldPoints[k].x + RandomDelta(group.amplitude, p);
      buffer[k].y = oldPoints[k].y + RandomDelta(group.amplitude, p);
    }
    // Must precede the test, so that the test sees the x that will be kept.
    if (group.zeroX >= 0) buffer[group.zeroX].x = 0.0;
    if ((group.test == nullptr || group.test(buffer)) && WithinBounds(group, buffer, bounds)) {
      return;
    }
    if (++tries >= kMaxGroupTries) break;
  }
  // The old values come back untested, including the old x of the zeroX point.
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    buffer[k] = oldPoints[k];
  }
}

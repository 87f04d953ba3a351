// The try-and-test procedure shared by the face and hairline point mutations.
#include "MutationGroups.h"

#include "RandomSource.h"

void MutateGroup(const MutationGroup& group, const Point* oldPoints, Point* buffer, double p) {
  for (int tries = 0;;) {
    for (int i = 0; i < group.pointCount; ++i) {
      const int k = group.points[i];
      if (!group.yOnly) buffer[k].x = oldPoints[k].x + RandomDelta(group.amplitude, p);
      buffer[k].y = oldPoints[k].y + RandomDelta(group.amplitude, p);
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

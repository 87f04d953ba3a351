// Giving broken ordering tests their points back from a reference set.
#include "GroupOrder.h"

#include "MutationGroups.h"

namespace {

using GroupTestHolds = bool (*)(int group, const Point* relativePoints);

// The points of one broken test back from the reference. What a test reads beyond its own
// group is found by pushing each coordinate of the reference far out both ways and seeing
// whether the verdict turns.
template <int N>
void GiveBack(int group, const MutationGroup& points, GroupTestHolds holds, const Point (&from)[N],
              Point (&to)[N]) {
  bool changed = false;
  for (int i = 0; i < points.pointCount; ++i) {
    const int k = points.points[i];
    changed = changed || to[k].x != from[k].x || to[k].y != from[k].y;
    to[k] = from[k];
  }
  if (changed) return;
  Point probe[N];
  for (int k = 0; k < N; ++k) probe[k] = from[k];
  constexpr double kFarOut = 1e6;
  for (int k = 0; k < N; ++k) {
    for (double Point::*coordinate : {&Point::x, &Point::y}) {
      for (double far : {-kFarOut, kFarOut}) {
        probe[k].*coordinate = far;
        if (!holds(group, probe)) to[k] = from[k];
        probe[k] = from[k];
      }
    }
  }
}

// One round: returns how many tests that hold on the reference were broken in `judged` (the
// changed points themselves, or a probe of them).
template <int N>
int GiveBackRound(int groupCount, const MutationGroup& (*groupOf)(int), GroupTestHolds holds,
                  const Point (&reference)[N], Point (&changed)[N], const Point (&judged)[N]) {
  int broken = 0;
  for (int g = 1; g <= groupCount; ++g) {
    if (holds(g, judged) || !holds(g, reference)) continue;
    GiveBack(g, groupOf(g), holds, reference, changed);
    ++broken;
  }
  return broken;
}

}  // namespace

int GiveBackBrokenGroups(const Point (&faceReference)[kFacePointCount],
                         Point (&face)[kFacePointCount],
                         const Point (&haegiwaReference)[kHaegiwaPointCount],
                         Point (&haegiwa)[kHaegiwaPointCount]) {
  constexpr int kRounds = 8;
  int givenBack = 0;
  for (int round = 0; round < kRounds; ++round) {
    const int broken =
        GiveBackRound(kFaceGroupCount, FaceGroup, FaceGroupTestHolds, faceReference, face, face) +
        GiveBackRound(kHaegiwaGroupCount, HaegiwaGroup, HaegiwaGroupTestHolds, haegiwaReference,
                      haegiwa, haegiwa);
    if (broken == 0) return givenBack;
    givenBack += broken;
  }
  return -1;
}

int GiveBackGroupsBrokenIn(const Point (&faceReference)[kFacePointCount],
                           Point (&face)[kFacePointCount],
                           const Point (&faceProbe)[kFacePointCount],
                           const Point (&haegiwaReference)[kHaegiwaPointCount],
                           Point (&haegiwa)[kHaegiwaPointCount],
                           const Point (&haegiwaProbe)[kHaegiwaPointCount]) {
  return GiveBackRound(kFaceGroupCount, FaceGroup, FaceGroupTestHolds, faceReference, face,
                       faceProbe) +
         GiveBackRound(kHaegiwaGroupCount, HaegiwaGroup, HaegiwaGroupTestHolds, haegiwaReference,
                       haegiwa, haegiwaProbe);
}

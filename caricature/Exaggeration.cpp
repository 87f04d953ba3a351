// Faces moved away from the norm face, and the search for the strongest whole one.
#include "Exaggeration.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "AnchorGroups.h"
#include "StartingFaceSpan.h"
#include "GroupOrder.h"
#include "MutationGroups.h"

namespace {

// How much stronger than the factor used a caricature is probed for tests about to break.
constexpr int kOrderMargin = 50;

// Moves points away from the norm, all but those `stays` names.
void MovePoints(const Point* from, const Point* norm, int count, double k, Point* to,
                bool (*stays)(int)) {
  for (int j = 0; j < count; ++j) {
    if (stays != nullptr && stays(j)) continue;
    to[j].x = norm[j].x + k * (from[j].x - norm[j].x);
    to[j].y = norm[j].y + k * (from[j].y - norm[j].y);
  }
}

bool IsHairElementParameter(int j) {
  return IsWidthEntry(j) || IsAxisEntry(j);
}

// What is wrong with a face: failing group tests and checker defects, as bit sets, so that a
// caricature can be held to "nothing new".
struct Faults {
  std::uint64_t faceGroups = 0;
  std::uint32_t haegiwaGroups = 0;
  std::uint32_t defects = 0;

  bool NothingBeyond(const Faults& base) const {
    return (faceGroups & ~base.faceGroups) == 0 && (haegiwaGroups & ~base.haegiwaGroups) == 0 &&
           (defects & ~base.defects) == 0;
  }
};

Faults FaultsOf(const Individual& r, FaceChecker& checker) {
  Faults f;
  for (int g = 1; g <= kFaceGroupCount; ++g) {
    if (!FaceGroupTestHolds(g, r.face.relative)) f.faceGroups |= std::uint64_t{1} << g;
  }
  for (int g = 1; g <= kHaegiwaGroupCount; ++g) {
    if (!HaegiwaGroupTestHolds(g, r.hair.haegiwa.relative)) f.haegiwaGroups |= 1u << g;
  }
  f.defects = checker.Check(r).defects;
  f.defects &= ~(1u << static_cast<int>(FaceDefect::kProportionsOff));
  return f;
}

// Exaggerates into `out` at `percent`, with the hair following if that keeps the face whole.
// Returns false when neither way is as whole as the bred face.
bool TryStrength(const Individual& record, const NormFace& norm, int percent, const Faults& base,
                 FaceChecker& checker, Individual& out, ExaggerationResult& result) {
  for (bool withHair : {true, false}) {
    const int kept = ExaggerateKeepingOrder(record, norm, percent, withHair, out);
    if (kept >= 0 && FaultsOf(out, checker).NothingBeyond(base)) {
      result.percent = percent;
      result.hairFollows = withHair;
      result.groupsKept = kept;
      return true;
    }
  }
  return false;
}

}  // namespace

void Exaggerate(const Individual& record, const NormFace& norm, int percent, bool hairFollows,
                Individual& out) {
  out = record;
  if (percent == kExaggerationNeutral || !norm.known) return;
  const double k = percent / 100.0;
  // Points that are never drawn only feed ordering tests: moving them would change nothing
  // visible and only break those tests.
  MovePoints(record.face.relative, norm.face, kFacePointCount, k, out.face.relative,
             [](int j) { return !IsDrawnFacePoint(j); });
  if (hairFollows) {
    MovePoints(record.hair.haegiwa.relative, norm.haegiwa, kHaegiwaPointCount, k,
               out.hair.haegiwa.relative, nullptr);
    MovePoints(record.hair.kamiyouso.relative, norm.kamiyouso, kKamiyousoPointCount, k,
               out.hair.kamiyouso.relative, IsHairElementParameter);
  }
  ResolveAnchors(out);
}

int ExaggerateKeepingOrder(const Individual& record, const NormFace& norm, int percent,
                           bool hairFollows, Individual& out) {
  Exaggerate(record, norm, percent, hairFollows, out);
  if (percent == kExaggerationNeutral || !norm.known) return 0;
  int margin = 0;
  if (percent > kExaggerationNeutral) {
    // Beyond 100 the gap between two points of an ordered run shrinks steadily when the face's
    // gap is narrower than the norm's, and a curve through points that nearly meet along its
    // axis swings far out across it (brows drawn as loops) long before the order turns. A
    // group whose test a somewhat stronger factor breaks is given back already.
    Individual probe;
    Exaggerate(record, norm, percent + kOrderMargin, hairFollows, probe);
    margin = GiveBackGroupsBrokenIn(record.face.relative, out.face.relative, probe.face.relative,
                                    record.hair.haegiwa.relative, out.hair.haegiwa.relative,
                                    probe.hair.haegiwa.relative);
  }
  const int kept = GiveBackBrokenGroups(record.face.relative, out.face.relative,
                                        record.hair.haegiwa.relative, out.hair.haegiwa.relative);
  ResolveAnchors(out);
  return kept < 0 ? -1 : kept + margin;
}

ExaggerationResult ExaggerateWhole(const Individual& record, const NormFace& norm,
                                   int requestedPercent, FaceChecker& checker, Individual& out) {
  const int requested = std::clamp(requestedPercent, kExaggerationMin, kExaggerationMax);
  ExaggerationResult result;
  if (requested == kExaggerationNeutral || !norm.known) {
    out = record;
    return result;
  }
  const Faults base = FaultsOf(record, checker);
  if (TryStrength(record, norm, requested, base, checker, out, result)) return result;
  // 100 is whole by definition and `requested` is not: bisect for the last whole strength on
  // the way, taking wholeness as holding up to some strength and failing beyond it.
  ExaggerationResult whole;
  int broken = requested;
  ExaggerationResult tried;
  while (std::abs(broken - whole.percent) > 1) {
    const int middle = whole.percent + (broken - whole.percent) / 2;
    if (TryStrength(record, norm, middle, base, checker, out, tried)) {
      whole = tried;
    } else {
      broken = middle;
    }
  }
  ExaggerateKeepingOrder(record, norm, whole.percent, whole.hairFollows, out);
  return whole;
}

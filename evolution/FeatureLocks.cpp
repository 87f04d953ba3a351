// The regions' points and flags as data, and the copying of locked regions into bred children.
#include "FeatureLocks.h"

#include <cstring>

#include "GroupOrder.h"

namespace {

// Face points and flags of each face region, as first..last ranges (-1: none). The ranges
// follow the record's anchor groups, so a region carries its own anchors; the never-drawn points
// that feed a region's ordering tests come along.
struct RegionSpan {
  const char* name;
  int firstPoint, lastPoint;
  int firstFlag, lastFlag;
};
constexpr RegionSpan kRegions[kFaceRegionCount] = {
    {"head", 151, 177, 81, 95},   {"eyes", 0, 27, 0, 16},    {"brows", 28, 41, 17, 23},
    {"nose", 42, 60, 24, 38},     {"mouth", 61, 90, 39, 49}, {"lines", 91, 150, 50, 80},
    {"hairline", -1, -1, -1, -1}, {"hair", -1, -1, -1, -1},
};

}  // namespace

void CopyRegion(FaceRegion region, const Individual& from, Individual& to) {
  const RegionSpan& span = kRegions[static_cast<int>(region)];
  for (int k = span.firstPoint; k >= 0 && k <= span.lastPoint; ++k) {
    to.face.relative[k] = from.face.relative[k];
  }
  for (int f = span.firstFlag; f >= 0 && f <= span.lastFlag; ++f)
    to.face.flags[f] = from.face.flags[f];
  if (region == FaceRegion::kHairline) {
    std::memcpy(to.hair.haegiwa.relative, from.hair.haegiwa.relative,
                sizeof to.hair.haegiwa.relative);
    std::memcpy(to.hair.haegiwa.flags, from.hair.haegiwa.flags, sizeof to.hair.haegiwa.flags);
  }
  if (region == FaceRegion::kHairElements) {
    std::memcpy(to.hair.kamiyouso.relative, from.hair.kamiyouso.relative,
                sizeof to.hair.kamiyouso.relative);
    std::memcpy(to.hair.kamiyouso.flags, from.hair.kamiyouso.flags, sizeof to.hair.kamiyouso.flags);
  }
}

void CopyRegionFlags(FaceRegion region, const Individual& from, Individual& to) {
  const RegionSpan& span = kRegions[static_cast<int>(region)];
  for (int f = span.firstFlag; f >= 0 && f <= span.lastFlag; ++f)
    to.face.flags[f] = from.face.flags[f];
  if (region == FaceRegion::kHairline) {
    std::memcpy(to.hair.haegiwa.flags, from.hair.haegiwa.flags, sizeof to.hair.haegiwa.flags);
  }
  if (region == FaceRegion::kHairElements) {
    std::memcpy(to.hair.kamiyouso.flags, from.hair.kamiyouso.flags, sizeof to.hair.kamiyouso.flags);
  }
}

const char* FaceRegionName(FaceRegion region) {
  const int r = static_cast<int>(region);
  return r >= 0 && r < kFaceRegionCount ? kRegions[r].name : "";
}

bool FaceRegionNamed(const char* name, FaceRegion& region) {
  for (int r = 0; r < kFaceRegionCount; ++r) {
    if (std::strcmp(name, kRegions[r].name) == 0) {
      region = static_cast<FaceRegion>(r);
      return true;
    }
  }
  return false;
}

LockResult ApplyFeatureLocks(const FeatureLocks& locks, GenerationArchive& archive, int g) {
  LockResult result;
  if (!locks.Any() || !archive.Exists(g, 0)) return result;
  for (int p = 0; p < kPopulationSize; ++p) {
    Individual& child = archive.At(g, p);
    // The child's own points: what a group falls back to when a lock would break its order.
    Point ownFace[kFacePointCount];
    Point ownHaegiwa[kHaegiwaPointCount];
    std::memcpy(ownFace, child.face.relative, sizeof ownFace);
    std::memcpy(ownHaegiwa, child.hair.haegiwa.relative, sizeof ownHaegiwa);
    bool changed = false;
    RecordLineage& lineage = archive.LineageToNote(g, p);
    lineage.lockedRegions = 0;
    for (int r = 0; r < kFaceRegionCount; ++r) {
      const RecordAddress from = locks.from[r];
      if (!locks.locked[r] || from.generation >= g ||
          !archive.Exists(from.generation, from.position)) {
        continue;
      }
      CopyRegion(static_cast<FaceRegion>(r), archive.At(from), child);
      changed = true;
      lineage.lockedRegions |= static_cast<std::uint8_t>(1u << r);
      lineage.lockedFrom[r] = from;
    }
    if (!changed) continue;
    ++result.childrenChanged;
    const int kept =
        GiveBackBrokenGroups(ownFace, child.face.relative, ownHaegiwa, child.hair.haegiwa.relative);
    // A test that still fails would leave a child no mutation could have made: it keeps all of
    // its own points then (the locked regions' flags stay the locked face's).
    if (kept < 0) {
      std::memcpy(child.face.relative, ownFace, sizeof ownFace);
      std::memcpy(child.hair.haegiwa.relative, ownHaegiwa, sizeof ownHaegiwa);
      ++result.groupsKept;
    } else {
      result.groupsKept += kept;
    }
  }
  return result;
}

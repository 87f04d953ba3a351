// Feature locks: regions of the face (eyes, nose, hairline, ...) that every bred child takes from
// a chosen face, so that a person can keep what they are sure of while the rest varies.
#pragma once

#include "GenerationArchive.h"
#include "SelectionList.h"

// The regions as the face record groups its points and flags.
enum class FaceRegion : unsigned char {
  kHeadShape,     // chin, jaw, head outline, neck and shoulders
  kEyes,          // lids, irises, creases and the short lines around the eyes
  kBrows,         // brows and their strokes
  kNose,          // nose lines, wings and nostrils
  kMouth,         // lips, mouth line and the open mouth
  kFaceLines,     // forehead, cheek and chin lines, philtrum
  kHairline,      // the hairline block: fill, contours, side locks and patches
  kHairElements,  // the hair elements: crown block and strands
  kCount,
};
inline constexpr int kFaceRegionCount = static_cast<int>(FaceRegion::kCount);
static_assert(kFaceRegionCount == kLockableRegions);

// Short names for the command line and reports: "head", "eyes", "brows", "nose", "mouth",
// "lines", "hairline", "hair".
const char* FaceRegionName(FaceRegion region);
// The region with that short name; false when there is none.
bool FaceRegionNamed(const char* name, FaceRegion& region);

struct FeatureLocks {
  bool locked[kFaceRegionCount]{};
  RecordAddress from[kFaceRegionCount]{};  // the face each locked region comes from

  bool Any() const {
    for (bool on : locked) {
      if (on) return true;
    }
    return false;
  }
  void Lock(FaceRegion region, RecordAddress face) {
    locked[static_cast<int>(region)] = true;
    from[static_cast<int>(region)] = face;
  }
  void Unlock(FaceRegion region) { locked[static_cast<int>(region)] = false; }
  bool Locked(FaceRegion region) const { return locked[static_cast<int>(region)]; }
};

// Copies one region's relative points and flags (or the hairline or hair block) from a face.
void CopyRegion(FaceRegion region, const Individual& from, Individual& to);
// The same for the region's flags alone: how its parts are drawn, not where.
void CopyRegionFlags(FaceRegion region, const Individual& from, Individual& to);

// What the locks did to a generation.
struct LockResult {
  int childrenChanged = 0;  // records that took a locked region
  int groupsKept = 0;       // groups where a child kept its own values to keep their order
};

// Copies each locked region's relative points and flags from its face into every record of
// generation g, after that generation was bred (no random draw is made, so without locks the
// breeding stays exactly as it was). Where that breaks a mutation group's ordering test that
// spans regions, the child keeps its own values for that group. Locks naming a record that does
// not exist, or generation g itself, are skipped. Each child's lineage notes the regions it took
// and from where.
LockResult ApplyFeatureLocks(const FeatureLocks& locks, GenerationArchive& archive, int g);

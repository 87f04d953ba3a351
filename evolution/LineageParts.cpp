// The parts of a lineage line from a record's lineage.
#include "LineageParts.h"

#include <iterator>

namespace {

// Turns one record's lineage into an ordered list of phrases with faces and numbers, leaving the
// wording to the caller. The origin picks the first part and its extras, then locked regions
// follow in ascending order, whatever the origin.
bool Same(RecordAddress a, RecordAddress b) {
  return a.generation == b.generation && a.position == b.position;
}

void Add(LineageParts& parts, LineagePhrase phrase, RecordAddress face = {}, int number = 0) {
  // Nothing checks the capacity here: a crossover can use four parts before its locks, which is
  // the 4 in kLineagePartCapacity.
  LineagePart& p = parts.part[parts.count++];
  p.phrase = phrase;
  p.faces[0] = face;
  p.number = number;
}

}  // namespace

const char* LineagePhraseCode(LineagePhrase phrase) {
  static constexpr const char* kCodes[] = {
      "starting-face", "copy-of", "kept-copy-of", "crossover-of", "hair-of",
      "styles-of",     "mutated", "bred-again",   "locked-from",
  };
  // Codes are looked up by enum value, so their order must match too, which this size check cannot
  // tell.
  static_assert(std::size(kCodes) == static_cast<int>(LineagePhrase::kLockedFrom) + 1);
  return kCodes[static_cast<int>(phrase)];
}

LineageParts DescribeLineage(const RecordLineage& l) {
  LineageParts parts;
  switch (l.origin) {
    case RecordOrigin::kStartingFace:
      Add(parts, LineagePhrase::kStartingFace);
      break;
    case RecordOrigin::kEliteCopy:
      Add(parts, LineagePhrase::kCopyOf, l.parents[0]);
      if (!Same(l.hairFrom, l.parents[0])) Add(parts, LineagePhrase::kHairOf, l.hairFrom);
      break;
    case RecordOrigin::kMarkedCopy:
      Add(parts, LineagePhrase::kKeptCopyOf, l.parents[0]);
      break;
    case RecordOrigin::kCrossover: {
      // Filled in place because Add sets only faces[0].
      LineagePart& p = parts.part[parts.count++];
      p.phrase = LineagePhrase::kCrossoverOf;
      p.faces[0] = l.parents[0];
      p.faces[1] = l.parents[1];
      p.faces[2] = l.parents[2];
      p.faces[3] = l.hairFrom;
      // The hairline's flags come from a parent of their own; named when it is another face.
      if (!Same(l.hairFlagsFrom, l.hairFrom)) {
        Add(parts, LineagePhrase::kStylesOf, l.hairFlagsFrom);
      }
      if (l.mutations != 0) Add(parts, LineagePhrase::kMutated, {}, l.mutations);
      if (l.guardRebreeds > 0) Add(parts, LineagePhrase::kBredAgain, {}, l.guardRebreeds);
      break;
    }
  }
  for (int r = 0; r < kFaceRegionCount; ++r) {
    // For example, lockedRegions 5 (binary 101) adds parts for regions 0 and 2.
    if (((l.lockedRegions >> r) & 1u) == 0) continue;
    Add(parts, LineagePhrase::kLockedFrom, l.lockedFrom[r]);
    // Add has already raised count, so the new part is at count - 1.
    parts.part[parts.count - 1].region = static_cast<FaceRegion>(r);
  }
  return parts;
}

// What a face's lineage line says, decided once for every front end: the parts of the line
// (how the record was made, where its hair came from, its mutations, the guard's re-breeds, its
// locked regions) with their faces and numbers. mimic-cli, the program's tooltips and family
// window and the page each word the parts from their own catalogue.
#pragma once

#include <cstdint>

#include "FeatureLocks.h"
#include "RecordLineage.h"

enum class LineagePhrase : std::uint8_t {
  kStartingFace,  // generation 0
  kCopyOf,        // faces[0]: an unchanged copy of a marked face
  kKeptCopyOf,    // faces[0]: "keep faces natural" found no whole child and took this face
  kCrossoverOf,   // faces[0..2] the parents, faces[3] the face the hairline's points came from
  kHairOf,        // faces[0]: a copy's hair came from another face
  kStylesOf,      // faces[0]: the crossover's hair styles came from a face of their own
  kMutated,       // number: the MutationPass bits of the passes that ran
  kBredAgain,     // number: times "keep faces natural" bred the slot again
  kLockedFrom,    // region, faces[0]: a feature lock replaced the region with that face's
};

struct LineagePart {
  LineagePhrase phrase = LineagePhrase::kStartingFace;
  int number = 0;
  FaceRegion region = FaceRegion::kCount;
  RecordAddress faces[4]{};
};

// At most: the origin, hair or styles, mutations, re-breeds and every region locked.
inline constexpr int kLineagePartCapacity = 4 + kLockableRegions;
struct LineageParts {
  int count = 0;
  LineagePart part[kLineagePartCapacity];
};

// The phrase's stable name, for the page's catalogue (texts.js).
const char* LineagePhraseCode(LineagePhrase phrase);

// The parts in the order a line says them; the first is always the origin.
LineageParts DescribeLineage(const RecordLineage& lineage);

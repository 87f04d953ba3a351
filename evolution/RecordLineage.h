// How a record came to be (copied, or crossed from which parents, with which mutations): the
// archive keeps one for every record, so a face's family can be traced back to generation 0.
#pragma once

#include <cstdint>

#include "SelectionList.h"

enum class RecordOrigin : std::uint8_t {
  kStartingFace,  // generation 0, read from the data files
  kEliteCopy,     // an unchanged copy of a marked face
  kCrossover,     // crossed from three marked faces, maybe mutated
  kMarkedCopy,    // "keep faces natural" found no whole child and took a marked face instead
};

// Which mutation passes ran on a crossover, as bits.
enum MutationPass : std::uint8_t {
  kFacePointsMutated = 1,
  kFaceFlagsMutated = 2,
  kHairlinePointsMutated = 4,
  kHairlineFlagsMutated = 8,
  kWideVariantMoved = 16,  // guided breeding: one of the page's wider variants
};

// The face regions a feature lock can replace (FaceRegion in FeatureLocks.h).
inline constexpr int kLockableRegions = 8;

struct RecordLineage {
  RecordOrigin origin = RecordOrigin::kStartingFace;
  std::uint8_t parentCount = 0;    // 1 for a copy, 3 for a crossover
  std::uint8_t mutations = 0;      // MutationPass bits
  std::uint8_t guardRebreeds = 0;  // times "keep faces natural" bred the slot again
  RecordAddress parents[3]{};      // the face's parents; a copy's only entry is the face copied
  RecordAddress hairFrom{};        // the record its hairline's points came from
  // The record its hairline's flags (styles, side locks, patches) came from: the hair pass draws
  // its own parent for them, maybe one the face pass did not draw.
  RecordAddress hairFlagsFrom{};
  // Bit r set: after breeding, a feature lock replaced region r with lockedFrom[r]'s.
  std::uint8_t lockedRegions = 0;
  RecordAddress lockedFrom[kLockableRegions]{};
};

class GenerationArchive;

// The records a face descends from, itself included: family[g][p] is set for every record on
// some line of descent (face parents, the parents of the hairline's points and flags, and the
// faces locked regions came from) from (g, p) back to generation 0.
struct Family {
  bool member[kMaxGenerations][kPopulationSize]{};
};
void FindFamily(const GenerationArchive& archive, RecordAddress face, Family& family);

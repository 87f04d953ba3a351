// Seeded runs in which one face of page 0, chosen at random, is marked each generation: which
// coordinates breeding moves (freedom) and how varied the page stays (variety).
#pragma once

#include <cstdint>

#include "BreedingMode.h"
#include "FaceDataReader.h"
#include "FaceDistance.h"
#include "StartingFaceSpan.h"

// The genome's coordinates, numbered as StartingFaceSpan numbers them: x of face point k at 2k, y
// at 2k + 1, then the hairline's points from StartingFaceSpan::kHaegiwaValues.
inline constexpr int kGenomeValues = StartingFaceSpan::kValues;
inline constexpr int kOneFaceGenerations = 20;
inline constexpr int kVarietyGeneration = 10;

struct OneFaceRunResult {
  int children = 0;  // bred children (copies of the marked face left out), in breeding order
  // The number (0-based, in breeding order) of the first child whose coordinate differs from
  // its marked parent's; -1 when none did.
  int firstMoved[kGenomeValues];
  double spread0 = 0.0;   // the page's spread at generation 0
  double spread10 = 0.0;  // and at kVarietyGeneration
};

// One run of kOneFaceGenerations Enter presses from `faces`, breeding in `mode`; the marks are
// drawn from their own generator seeded with `seed`, the breeding's random state starts at
// `seed` too. Sets the program's one random state.
OneFaceRunResult RunOneFaceRun(const StartFaces& faces, BreedingMode mode, std::uint32_t seed,
                               const LikenessScale& scale);

// A genome value of a record's relative sets.
double GenomeValue(const Individual& record, int v);

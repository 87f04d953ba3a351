// A simulated person breeding towards a hidden target: each generation they mark the k faces of
// page 0 nearest the target and press Enter, and the run notes the best face shown so far.
#pragma once

#include <cstdint>

#include "BreedingMode.h"
#include "FaceDataReader.h"
#include "FaceDistance.h"
#include "FaceMeasures.h"

inline constexpr int kMaxLikenessGenerations = 98;  // Enter works up to generation 98

struct UserRunSetup {
  const StartFaces* faces = nullptr;  // generation 0
  const FaceSignature* target = nullptr;
  LikenessScale scale;
  BreedingMode mode = BreedingMode::kClassic;
  int marks = 1;           // k: faces marked each generation
  std::uint32_t seed = 1;  // the breeding's random state at the start
  int generations = 40;    // Enter presses, up to kMaxLikenessGenerations
};

struct UserRunResult {
  // best[g]: the least distance to the target among the faces of page 0 of generations 0..g.
  double best[kMaxLikenessGenerations + 1]{};
  int generations = 0;  // generations bred (fewer than asked only when Enter bred nothing)
  // The least and greatest value of each measure over the faces of page 0 of generations 1..
  double low[kFaceMeasureCount]{};
  double high[kFaceMeasureCount]{};
  // The page's spread (MeanPairDistance) at generation 10, when the run got there.
  double spread10 = 0.0;
  // The nearest face shown, settled (its colours pointer is the run's: set it before drawing).
  Individual nearest;
};

// One seeded run. Sets the program's random state (one global): runs made at the same time
// need processes of their own.
UserRunResult RunSimulatedUser(const UserRunSetup& setup);

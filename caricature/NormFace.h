// The norm face of a run: the mean of its starting faces' relative points, the average face a
// caricature exaggerates the differences from.
#pragma once

#include "Individual.h"

inline constexpr int kStartingFaceCount = 24;  // faces read from the data folder

struct NormFace {
  Point face[kFacePointCount]{};
  Point haegiwa[kHaegiwaPointCount]{};
  Point kamiyouso[kKamiyousoPointCount]{};
  bool known = false;  // false until learned from a generation 0
};

// The mean of the relative sets of the first `count` records of a generation 0.
NormFace MeanFace(const Individual* generation0, int count = kStartingFaceCount);

// The largest coordinate a face data file may hold, shared by the reader and the writer.
#pragma once

#include <cmath>

// The writer's "%12f" needs 19 characters (the reader's token capacity) for |v| just under
// 1e11; a million units leaves room for the hair elements' x 5/3 and for whatever breeding
// adds, and is far beyond any face that draws as one (the face frame is 300 units wide).
inline constexpr double kMaxFaceFileMagnitude = 1e6;

// True for a value the reader takes: finite and within the bound.
inline bool IsFaceFileValue(double v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxFaceFileMagnitude;
}

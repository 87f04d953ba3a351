// Proportions a target can ask for beyond the starting faces: does breeding follow it there?
#pragma once

#include "Individual.h"

enum class FaceMeasure { kJawWidth, kMouthWidth, kHeadShape, kChinWidth, kCount };
inline constexpr int kFaceMeasureCount = static_cast<int>(FaceMeasure::kCount);

// The name the tables print.
const char* FaceMeasureName(FaceMeasure m);

// The measure of a record whose absolute sets a drawing has settled: the jaw angle's and the
// mouth corner's distance from the midline, the head's widest width over its height, and the
// chin bottom's half-width (face-frame units but the shape, a ratio).
double MeasureFace(const Individual& settled, FaceMeasure m);

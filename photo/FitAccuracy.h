// How closely a drawn face matches a photo's landmarks: the drawn feature points (the
// renderer's own geometry, not a detector run on the drawing) against the landmarks after the
// similarity (shift, turn, one scale) that fits them best.
#pragma once

#include "Geometry.h"
#include "Individual.h"

// The points compared: eye centres and corners, brow ends, nose tip and wings, mouth corners,
// lip midpoints and chin (18, for the alignment), and the jaw at five heights on each side
// (landmarks 2-6 and 10-14, each measured to the drawn head outline).
inline constexpr int kFitPointCount = 28;

struct FitError {
  double mean = 0;   // mean distance, as a share of the distance between the eye centres
  double worst = 0;  // the largest one, likewise
  double point[kFitPointCount]{};
  // The alignment found, photo -> drawing: d = dm + (a + ib)(p - pm) in complex numbers.
  double a = 1, b = 0;
  Point photoMean, drawnMean;
  // The drawn points compared (face frame; the jaw's as the nearest outline points).
  Point drawn[kFitPointCount];
  // A face-frame point where it lies on the photo.
  Point OnPhoto(Point d) const;
};

// `record` as generation 0 holds it (loaded, normalised, relative sets); it is drawn on a copy.
FitError MeasureFit(const Individual& record, const Point* landmarks);

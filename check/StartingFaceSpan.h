// The proportions the starting faces span, widened by a margin: a bred face whose points leave
// that range has drifted into shapes no starting face has (lips wider than the head, eyes
// shrunk to dots), however whole its outlines are.
#pragma once

#include "Individual.h"

// Whether face point k is drawn (directly or through a mirror); the others only feed mutation
// tests and may drift freely.
bool IsDrawnFacePoint(int k);

class StartingFaceSpan {
 public:
  // Each coordinate may leave the starting faces' range by half that range, and at least by
  // this many face-frame units (the face is 210 high).
  static constexpr double kMinMargin = 8.0;

  // Learns the ranges from the relative sets of `count` faces (generation 0).
  void Learn(const Individual* faces, int count);
  bool Learned() const { return learned_; }
  // How many drawn coordinates of the record lie outside the learned ranges (0 when nothing
  // was learned).
  int CoordinatesOutside(const Individual& record) const;

  // The least and greatest value of x and y of each relative point among the starting faces
  // (without the margin), x at 2k and y at 2k + 1; the face's points first, then the
  // hairline's from kHaegiwaValues. Coordinates that are not held to a range (never drawn)
  // have infinite bounds.
  static constexpr int kFaceValues = 2 * kFacePointCount;
  static constexpr int kHaegiwaValues = kFaceValues;
  static constexpr int kValues = kFaceValues + 2 * kHaegiwaPointCount;
  const double* SpanLow() const { return spanLow_; }
  const double* SpanHigh() const { return spanHigh_; }

 private:
  static double Value(const Individual& r, int v);

  double low_[kValues]{};
  double high_[kValues]{};
  double spanLow_[kValues]{};
  double spanHigh_[kValues]{};
  bool learned_ = false;
};

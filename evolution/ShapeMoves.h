// Whole-shape moves of guided breeding: each changes one measure of one region (the eyes'
// width, the mouth's height, the jaw's width...) with the region's shape kept, and pulls that
// measure a little back toward the starting faces' mean so that unsteered runs do not wander
// into faces nobody has.
#pragma once

#include "FeatureLocks.h"
#include "Geometry.h"
#include "Individual.h"

// What a move does to its points, in relative coordinates (offsets from the group's anchor, or
// the position itself for an anchor or a lone point).
enum class MoveKind : unsigned char {
  kShiftX,  // x of the points moved together (an anchor: the group moves with its shape kept)
  kShiftY,  // y of the points moved together
  kScaleX,  // x multiplied by exp(d * weight): wider or narrower, smoothly along the points
  kScaleY,  // y multiplied by exp(d * weight): taller or flatter
  kTilt,    // y += d * x: the shape turned a little about its anchor
  kBend,    // y += d * (x / 20)^2: corners up or down (a smile)
};

inline constexpr int kMaxMovePoints = 24;

struct ShapeMove {
  const char* name;
  FaceRegion region;  // kHairline: the points are the hairline block's, else the face's
  MoveKind kind;
  double size;  // spread of d at step scale 1: a log factor, face units or a slope
  int points[kMaxMovePoints]{};
  double weights[kMaxMovePoints]{};  // of a scale move; 1 unless the table says otherwise
  int count = 0;
};

inline constexpr int kShapeMoveCount = 52;
const ShapeMove& ShapeMoveAt(int i);

// The relative points a move works on: the hairline block's for a hairline move.
inline Point* MovedPoints(const ShapeMove& m, Individual& record) {
  return m.region == FaceRegion::kHairline ? record.hair.haegiwa.relative : record.face.relative;
}
inline const Point* MovedPoints(const ShapeMove& m, const Individual& record) {
  return m.region == FaceRegion::kHairline ? record.hair.haegiwa.relative : record.face.relative;
}

// The measure move m changes, on a relative point set: the mean coordinate of a shift, the
// weighted mean log size of a scale, the least-squares slope of a tilt or bend.
double MoveMeasure(const ShapeMove& m, const Point* relative);

// The mean of every move's measure over the starting faces (where the pull points) and how far
// a measure may go from it: kMeasureReach spreads, a spread being the starting faces' standard
// deviation of the measure, or the move's own size where the faces hardly differ (so that a
// measure all 24 faces share can still move).
struct MoveNorms {
  double mean[kShapeMoveCount]{};
  double reach[kShapeMoveCount]{};
};
// Four spreads: 24 faces drawn from a normal spread would reach past that once in 16,000 faces;
// the outside targets of the likeness benchmark (a jaw 90 against the faces' 48..86, a mouth
// 38 against 14..29) lie within it.
inline constexpr double kMeasureReach = 4.0;
void LearnMoveNorms(const Individual* faces, int count, MoveNorms& norms);

// A pulled measure goes back by this share of its distance from the mean at each move (times
// the step scale): a random walk with that pull stays within about two of its step's spread
// of the mean, while a person who keeps choosing a larger jaw outruns it many times over.
inline constexpr double kPullToNorm = 0.1;

// Moves the points of m: d = size * scale * z - kPullToNorm * scale * (measure - norm), where z
// is one draw close to the standard normal (four uniform draws).
// A move that would take the measure past the reach is made the other way instead (or not at
// all, should that go past too).
void ApplyShapeMove(const ShapeMove& m, double scale, double norm, Point* relative,
                    double reach = 1e300);

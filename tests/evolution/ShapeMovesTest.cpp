// Whole-shape moves: each changes only its own points, keeps their shape (order along the
// axis it scales, distances of a shift), and its pull takes an unsteered measure back toward
// the mean of the starting faces.
#include <gtest/gtest.h>

#include <cmath>

#include "RandomSource.h"
#include "ShapeMoves.h"
#include "TestSupport.h"

namespace {

bool MovesPoint(const ShapeMove& m, int k) {
  for (int i = 0; i < m.count; ++i) {
    if (m.points[i] == k) return true;
  }
  return false;
}

TEST(ShapeMoves, EachMoveChangesOnlyItsPointsAndKeepsTheirShape) {
  const Individual face = OrdinaryFace(0);
  SetRandomState(3);
  for (int i = 0; i < kShapeMoveCount; ++i) {
    const ShapeMove& m = ShapeMoveAt(i);
    Point v[kFacePointCount];
    for (int k = 0; k < kFacePointCount; ++k) v[k] = face.face.relative[k];
    const double norm = MoveMeasure(m, v);
    ApplyShapeMove(m, 1.0, norm, v);
    bool changed = false;
    for (int k = 0; k < kFacePointCount; ++k) {
      const Point& was = face.face.relative[k];
      const bool moved = v[k].x != was.x || v[k].y != was.y;
      if (!MovesPoint(m, k)) {
        EXPECT_FALSE(moved) << m.name << " moved point " << k;
      }
      changed = changed || moved;
    }
    EXPECT_TRUE(changed) << m.name;
    // A scale keeps the sign of every coordinate, so points keep their order along its axis.
    if (m.kind == MoveKind::kScaleX || m.kind == MoveKind::kScaleY) {
      for (int a = 0; a < m.count; ++a) {
        const Point& p = face.face.relative[m.points[a]];
        const double before = m.kind == MoveKind::kScaleX ? p.x : p.y;
        const double after = m.kind == MoveKind::kScaleX ? v[m.points[a]].x : v[m.points[a]].y;
        EXPECT_EQ(before > 0, after > 0) << m.name << " point " << m.points[a];
        EXPECT_EQ(before < 0, after < 0) << m.name << " point " << m.points[a];
      }
    }
    // A shift moves all its points by the same amount.
    if (m.kind == MoveKind::kShiftY && m.count > 1) {
      const double d = v[m.points[0]].y - face.face.relative[m.points[0]].y;
      for (int a = 1; a < m.count; ++a) {
        EXPECT_DOUBLE_EQ(v[m.points[a]].y - face.face.relative[m.points[a]].y, d) << m.name;
      }
    }
  }
}

TEST(ShapeMoves, ThePullTakesAnUnsteeredMeasureBackTowardTheMean) {
  const Individual face = OrdinaryFace(0);
  SetRandomState(9);
  for (int i = 0; i < kShapeMoveCount; ++i) {
    const ShapeMove& m = ShapeMoveAt(i);
    Point v[kFacePointCount];
    for (int k = 0; k < kFacePointCount; ++k) v[k] = face.face.relative[k];
    // The mean of the starting faces lies well away from this face: a random walk of moves
    // (nobody choosing) ends nearer to it than it started.
    const double start = MoveMeasure(m, v);
    const double far = m.size * 20.0;
    const double norm = start + far;
    for (int step = 0; step < 200; ++step) ApplyShapeMove(m, 1.0, norm, v);
    const double gap = std::fabs(MoveMeasure(m, v) - norm);
    EXPECT_LT(gap, 0.5 * far) << m.name;
  }
}

}  // namespace

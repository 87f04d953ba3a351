// The whole-shape moves as data, their measures and the pull toward the starting faces' mean.
#include "ShapeMoves.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "PortableMath.h"
#include "RandomSource.h"

namespace {

using R = FaceRegion;
using K = MoveKind;

// Points first..last of each range, weight 1.
constexpr ShapeMove Ranges(const char* name, R region, K kind, double size,
                           std::initializer_list<std::pair<int, int>> ranges) {
  ShapeMove m{name, region, kind, size};
  for (const auto& r : ranges) {
    for (int k = r.first; k <= r.second && m.count < kMaxMovePoints; ++k) {
      m.points[m.count] = k;
      m.weights[m.count++] = 1.0;
    }
  }
  return m;
}
// Points with their weights.
constexpr ShapeMove Weighted(const char* name, R region, K kind, double size,
                             std::initializer_list<std::pair<int, double>> points) {
  ShapeMove m{name, region, kind, size};
  for (const auto& p : points) {
    m.points[m.count] = p.first;
    m.weights[m.count++] = p.second;
  }
  return m;
}

// Sizes: a log factor of 0.08 makes an eye 8 % wider; 2.5 units is about a tenth of an eye's
// width in the 300-unit face frame; the step scale (1 for the first generations) multiplies
// them. Anchors are never among the points of a scale, tilt or bend: their offsets are
// positions. The head's points stand alone (positions in the face frame), so their scales
// are about the midline; weights that change smoothly from point to point keep the outline a
// curve (a weight per point that jumps would put a corner in it). The head's outline from the
// top: 174 (y -93), 166 (-50), 168 (-15), 169 (12), 170 (40), 171 (66), 172 (85); the chin's
// points 151..153 (offsets from its midline anchor, so scaled about the midline too) follow the
// jaw, or they would stick out of it as tabs.
// clang-format off
constexpr ShapeMove kMoves[] = {
    Ranges("eye place x", R::kEyes, K::kShiftX, 2.5, {{9, 9}}),
    Ranges("eye place y", R::kEyes, K::kShiftY, 2.5, {{9, 9}}),
    Ranges("eye width", R::kEyes, K::kScaleX, 0.08, {{0, 8}, {10, 23}}),
    Ranges("eye opening", R::kEyes, K::kScaleY, 0.12, {{0, 8}, {10, 17}}),
    Ranges("eye slant", R::kEyes, K::kTilt, 0.05, {{0, 8}, {10, 23}}),
    Ranges("iris size", R::kEyes, K::kScaleX, 0.10, {{24, 24}}),
    Ranges("brow place x", R::kBrows, K::kShiftX, 2.5, {{28, 28}}),
    Ranges("brow place y", R::kBrows, K::kShiftY, 2.5, {{28, 28}}),
    Ranges("brow length", R::kBrows, K::kScaleX, 0.10, {{29, 38}}),
    Ranges("brow thickness", R::kBrows, K::kScaleY, 0.15, {{29, 34}}),
    Ranges("brow slant", R::kBrows, K::kTilt, 0.06, {{29, 34}}),
    Ranges("frown lines", R::kBrows, K::kScaleY, 0.12, {{35, 38}}),
    Ranges("nose height", R::kNose, K::kShiftY, 2.5, {{58, 58}}),
    Ranges("nose width", R::kNose, K::kScaleX, 0.10, {{42, 57}}),
    Ranges("nose length", R::kNose, K::kScaleY, 0.10, {{42, 57}}),
    Ranges("mouth height", R::kMouth, K::kShiftY, 2.5, {{77, 77}}),
    Ranges("mouth width", R::kMouth, K::kScaleX, 0.09, {{61, 76}, {78, 82}}),
    Ranges("lip fullness", R::kMouth, K::kScaleY, 0.12, {{61, 76}, {78, 82}}),
    Ranges("smile", R::kMouth, K::kBend, 2.0, {{61, 76}, {78, 82}}),
    Ranges("forehead lines height", R::kFaceLines, K::kShiftY, 2.5, {{92, 92}}),
    Ranges("forehead lines width", R::kFaceLines, K::kScaleX, 0.10, {{91, 91}, {93, 95}}),
    Ranges("forehead lines curve", R::kFaceLines, K::kScaleY, 0.15, {{91, 91}, {93, 95}}),
    Ranges("cheek lines height", R::kFaceLines, K::kShiftY, 2.0, {{122, 122}}),
    Ranges("cheek lines length", R::kFaceLines, K::kScaleY, 0.10, {{114, 121}}),
    Ranges("cheek lines width", R::kFaceLines, K::kScaleX, 0.08, {{114, 121}}),
    Ranges("chin line width", R::kFaceLines, K::kScaleX, 0.10, {{147, 150}}),
    Weighted("head width", R::kHeadShape, K::kScaleX, 0.05,
             {{161, 1}, {166, 1}, {168, 1}, {169, 1}, {170, 1}, {171, 1}, {172, 1}, {174, 1},
              {151, 1}, {152, 1}, {153, 1}}),
    Weighted("head taper", R::kHeadShape, K::kScaleX, 0.06,
             {{174, -0.93}, {166, -0.5}, {168, -0.15}, {169, 0.12}, {170, 0.4}, {171, 0.66},
              {172, 0.85}, {151, 0.85}, {152, 0.97}, {153, 1}}),
    Weighted("temples", R::kHeadShape, K::kScaleX, 0.05, {{174, 0.7}, {166, 1}, {168, 0.5}}),
    Weighted("cheeks", R::kHeadShape, K::kScaleX, 0.05, {{168, 0.6}, {169, 1}, {170, 0.6}}),
    Weighted("jaw", R::kHeadShape, K::kScaleX, 0.07,
             {{170, 0.5}, {171, 1}, {172, 0.6}, {151, 0.6}, {152, 0.5}, {153, 0.4}}),
    Ranges("chin length", R::kHeadShape, K::kShiftY, 3.0, {{154, 154}}),
    Ranges("chin width", R::kHeadShape, K::kScaleX, 0.05, {{151, 153}}),
    Ranges("crown height", R::kHeadShape, K::kShiftY, 3.0, {{167, 167}, {174, 174}}),
    Ranges("shoulders", R::kHeadShape, K::kScaleX, 0.06, {{158, 160}, {162, 164}}),
    Ranges("head length", R::kHeadShape, K::kScaleY, 0.05,
           {{154, 154}, {166, 172}, {174, 174}}),
    Ranges("jaw height", R::kHeadShape, K::kShiftY, 3.0, {{170, 172}}),
    Ranges("cheek height", R::kHeadShape, K::kShiftY, 3.0, {{168, 169}}),
    Ranges("shoulder height", R::kHeadShape, K::kShiftY, 3.0, {{161, 161}}),
    Ranges("shoulder slope", R::kHeadShape, K::kScaleY, 0.08, {{158, 160}, {162, 164}}),
    // Single points that no shape move reaches because their offset is 0 on the axis moved
    // (an offset of 0 scales to 0), and the midline anchors' x, which the drawing mirrors: a
    // small shift of each, so that every coordinate the drawing shows can move.
    Ranges("lower lid middle", R::kEyes, K::kShiftX, 1.5, {{7, 7}}),
    Ranges("brow inner edge", R::kBrows, K::kShiftX, 1.5, {{32, 32}}),
    Ranges("frown lines place", R::kBrows, K::kShiftX, 1.5, {{35, 38}}),
    Ranges("nose wing height", R::kNose, K::kShiftY, 1.5, {{50, 50}}),
    Ranges("mouth halves apart", R::kMouth, K::kShiftX, 1.0, {{77, 77}}),
    Ranges("forehead lines halves apart", R::kFaceLines, K::kShiftX, 1.0, {{92, 92}}),
    Ranges("philtrum halves apart", R::kFaceLines, K::kShiftX, 1.0, {{122, 122}}),
    Ranges("chin halves apart", R::kHeadShape, K::kShiftX, 1.0, {{154, 154}}),
    // The hairline's points are offsets from its anchor h0, which the drawing puts on the
    // head's temple: h1..h4 the hairline over the forehead, h5..h9 the hair's top above the
    // head, h10..h13 the side locks.
    Ranges("hairline height", R::kHairline, K::kScaleY, 0.10, {{1, 4}}),
    Ranges("hair volume", R::kHairline, K::kScaleY, 0.10, {{5, 9}}),
    Ranges("hair width", R::kHairline, K::kScaleX, 0.06, {{5, 9}}),
    Ranges("side locks length", R::kHairline, K::kScaleY, 0.10, {{10, 13}}),
};
// clang-format on
static_assert(sizeof(kMoves) / sizeof(kMoves[0]) == kShapeMoveCount);

// A draw close to the standard normal: four uniform draws summed, centred, scaled.
double NormalDraw() {
  double s = 0.0;
  for (int i = 0; i < 4; ++i) s += RandomUnit();
  return (s - 2.0) * 1.7320508075688772;
}

// Coordinates this close to the anchor have no size to speak of (a midline point's x).
constexpr double kNoSize = 0.5;

double Coordinate(const Point& p, MoveKind kind) {
  return kind == K::kShiftX || kind == K::kScaleX ? p.x : p.y;
}

}  // namespace

const ShapeMove& ShapeMoveAt(int i) {
  return kMoves[i];
}

double MoveMeasure(const ShapeMove& m, const Point* v) {
  double sum = 0.0;
  double weight = 0.0;
  switch (m.kind) {
    case K::kShiftX:
    case K::kShiftY:
      for (int i = 0; i < m.count; ++i) sum += Coordinate(v[m.points[i]], m.kind);
      return sum / m.count;
    case K::kScaleX:
    case K::kScaleY:
      for (int i = 0; i < m.count; ++i) {
        const double c = std::fabs(Coordinate(v[m.points[i]], m.kind));
        const double w = std::fabs(m.weights[i]);
        if (c < kNoSize) continue;
        // A weight's sign says which way the point scales; the measure follows it.
        sum += (m.weights[i] < 0 ? -w : w) * PortableLog(c);
        weight += w;
      }
      return weight > 0 ? sum / weight : 0.0;
    case K::kTilt:
    case K::kBend:
      for (int i = 0; i < m.count; ++i) {
        const Point& p = v[m.points[i]];
        const double q = m.kind == K::kTilt ? p.x : (p.x / 20.0) * (p.x / 20.0);
        sum += p.y * q;
        weight += q * q;
      }
      return weight > 0 ? sum / weight : 0.0;
  }
  return 0.0;
}

void LearnMoveNorms(const Individual* faces, int count, MoveNorms& norms) {
  for (int i = 0; i < kShapeMoveCount; ++i) {
    double sum = 0.0;
    double squares = 0.0;
    for (int f = 0; f < count; ++f) {
      const double v = MoveMeasure(kMoves[i], MovedPoints(kMoves[i], faces[f]));
      sum += v;
      squares += v * v;
    }
    const double mean = count > 0 ? sum / count : 0.0;
    const double variance = count > 0 ? squares / count - mean * mean : 0.0;
    const double spread = std::sqrt(variance > 0 ? variance : 0.0);
    norms.mean[i] = mean;
    norms.reach[i] = kMeasureReach * std::max(spread, kMoves[i].size);
  }
}

namespace {

void Move(const ShapeMove& m, double d, Point* v) {
  for (int i = 0; i < m.count; ++i) {
    Point& p = v[m.points[i]];
    switch (m.kind) {
      case K::kShiftX:
        p.x += d;
        break;
      case K::kShiftY:
        p.y += d;
        break;
      case K::kScaleX:
        p.x *= PortableExp(d * m.weights[i]);
        break;
      case K::kScaleY:
        p.y *= PortableExp(d * m.weights[i]);
        break;
      case K::kTilt:
        p.y += d * p.x;
        break;
      case K::kBend:
        p.y += d * (p.x / 20.0) * (p.x / 20.0);
        break;
    }
  }
}

}  // namespace

void ApplyShapeMove(const ShapeMove& m, double scale, double norm, Point* v, double reach) {
  const double d = m.size * scale * NormalDraw() - kPullToNorm * scale * (MoveMeasure(m, v) - norm);
  Point before[kMaxMovePoints];
  for (int i = 0; i < m.count; ++i) before[i] = v[m.points[i]];
  const auto restore = [&] {
    for (int i = 0; i < m.count; ++i) v[m.points[i]] = before[i];
  };
  Move(m, d, v);
  if (std::fabs(MoveMeasure(m, v) - norm) <= reach) return;
  restore();
  Move(m, -d, v);
  if (std::fabs(MoveMeasure(m, v) - norm) <= reach) return;
  restore();
}

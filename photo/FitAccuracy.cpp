// The drawn face's points come from the record as drawing settles it and the head outline from
// the polygon the renderer fills for the head, drawn ten device pixels to the unit.
#include "FitAccuracy.h"

#include <algorithm>
#include <cmath>

#include "FaceLandmarks.h"
#include "FaceRenderer.h"

namespace {

// Measures how far a drawn face lies from a photo's landmarks. The record is drawn once onto a
// surface that only records the head outline, and the settled points are read from the drawn copy.
// Landmarks with a drawn counterpart fix one shift, turn and scale from photo to drawing; that
// mapping then carries over the jaw landmarks, which are compared with the outline. The mapping is
// kept in the result, so drawn positions can later be placed back on the photo.
constexpr int kDrawSize = 3000;  // 300 face-frame units: 10 pixels a unit
constexpr double kUnit = kDrawSize / 300.0;

// Keeps the first polygon the head step fills: the head outline.
class OutlineSurface final : public DrawSurface {
 public:
  static constexpr int kCapacity = 4096;
  Point outline[kCapacity];
  int count = 0;
  void BeginStep(FaceStep step) override { inHead_ = step == FaceStep::kHead; }

 protected:
  void DrawLine(IntPoint, IntPoint) override {}
  void DrawPolyline(const IntPoint*, int) override {}
  void DrawPolygon(const IntPoint* points, int n) override {
    // Later polygons of the head step are ignored, since a nonzero count means the outline is
    // taken.
    if (!inHead_ || count > 0) return;
    for (int i = 0; i < n && i < kCapacity; ++i) {
      // Back from pixels to face-frame units with the origin at the centre: pixel 2550 gives (2550
      // - 1500) / 10 = 105.
      outline[i] =
          Point{(points[i].x - kDrawSize / 2) / kUnit, (points[i].y - kDrawSize / 2) / kUnit};
    }
    count = n < kCapacity ? n : kCapacity;
  }
  void DrawEllipse(int, int, int, int) override {}
  void DrawFillRect(int, int, int, int, const BrushState&) override {}

 private:
  bool inHead_ = false;
};

// Projects p on the segment and clamps to its ends; len is the squared length. For p (5,4), a
// (0,0), b (2,0), t is 10/4, held at 1, so on is (2,0) and the distance 5. A segment of no length
// gives the distance to a.
double DistanceToSegment(Point p, Point a, Point b, Point& on) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = dx * dx + dy * dy;
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  on = Point{a.x + t * dx, a.y + t * dy};
  return std::hypot(p.x - on.x, p.y - on.y);
}

// The end is exclusive: 36, 42 averages the six points 36 to 41.
Point Mean(const Point* q, int from, int to) {
  Point m{};
  for (int k = from; k < to; ++k) m.x += q[k].x / (to - from), m.y += q[k].y / (to - from);
  return m;
}

}  // namespace

FitError MeasureFit(const Individual& record, const Point* q) {
  // Drawing settles the points inside the record it is given, so it works on a copy and d is read
  // only afterwards.
  Individual copy = record;
  OutlineSurface surface;
  DrawIndividual(copy, surface, kDrawSize / 2, kDrawSize / 2, kDrawSize, 1);
  const Point* d = copy.face.absolute;
  auto mirror = [](Point p) { return Point{-p.x, p.y}; };
  // Drawn point, landmark: the left half of the drawing is the photo's left.
  Point drawn[18], photo[18];
  // Seven mirrored pairs and four midline points fill exactly the 18 slots; another pair needs
  // larger arrays.
  int n = 0;
  auto pair = [&](int point, Point left, Point right) {
    drawn[n] = d[point], photo[n++] = left;
    drawn[n] = mirror(d[point]), photo[n++] = right;
  };
  pair(9, Mean(q, 36, 42), Mean(q, 42, 48));
  pair(1, q[39], q[42]);
  pair(4, q[36], q[45]);
  pair(28, q[21], q[22]);
  pair(31, q[17], q[26]);
  pair(51, q[31], q[35]);
  pair(79, q[48], q[54]);
  const int middle[4][2] = {{58, 30}, {65, 51}, {72, 57}, {154, 8}};
  for (const auto& m : middle) {
    drawn[n] = Point{0, d[m[0]].y};
    photo[n++] = q[m[1]];
  }
  // Least-squares similarity photo -> drawing (z' = a z + b in complex numbers).
  Point pm{}, dm{};
  for (int i = 0; i < n; ++i)
    pm.x += photo[i].x / n, pm.y += photo[i].y / n, dm.x += drawn[i].x / n, dm.y += drawn[i].y / n;
  double re = 0, im = 0, norm = 0;
  for (int i = 0; i < n; ++i) {
    const double px = photo[i].x - pm.x, py = photo[i].y - pm.y;
    const double dx = drawn[i].x - dm.x, dy = drawn[i].y - dm.y;
    re += px * dx + py * dy;
    im += px * dy - py * dx;
    norm += px * px + py * py;
  }
  const double a = norm > 0 ? re / norm : 1, b = norm > 0 ? im / norm : 0;
  auto map = [&](Point p) {
    const double x = p.x - pm.x, y = p.y - pm.y;
    return Point{dm.x + a * x - b * y, dm.y + b * x + a * y};
  };
  const Point le = map(Mean(q, 36, 42)), re2 = map(Mean(q, 42, 48));
  const double eyes = std::hypot(re2.x - le.x, re2.y - le.y);
  FitError error;
  error.a = a, error.b = b, error.photoMean = pm, error.drawnMean = dm;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const Point p = map(photo[i]);
    error.drawn[k] = drawn[i];
    error.point[k++] = std::hypot(p.x - drawn[i].x, p.y - drawn[i].y);
  }
  // Jaw landmarks have no fixed drawn partner, so they stay out of the least-squares fit and count
  // only by distance to the nearest outline edge.
  const int jaw[10] = {2, 3, 4, 5, 6, 10, 11, 12, 13, 14};
  for (int j : jaw) {
    const Point p = map(q[j]);
    // With no outline recorded, this huge value stays as the error and the landmark stands as its
    // own nearest point.
    double best = 1e9;
    Point nearest = p;
    for (int i = 0; i + 1 < surface.count; ++i) {
      Point on;
      const double dist = DistanceToSegment(p, surface.outline[i], surface.outline[i + 1], on);
      if (dist < best) best = dist, nearest = on;
    }
    error.drawn[k] = nearest;
    error.point[k++] = best;
  }
  double sum = 0;
  for (int i = 0; i < kFitPointCount; ++i) {
    // Errors become shares of the mapped eye distance: 1.5 units with eyes 60 apart is 0.025.
    error.point[i] /= eyes > 0 ? eyes : 1;
    sum += error.point[i];
    error.worst = std::max(error.worst, error.point[i]);
  }
  error.mean = sum / kFitPointCount;
  return error;
}

// Undoes the mapping of MeasureFit by multiplying with the conjugate (a - ib) over n, so a and b
// must not both be zero.
Point FitError::OnPhoto(Point d) const {
  const double x = d.x - drawnMean.x, y = d.y - drawnMean.y;
  const double n = a * a + b * b;
  // The inverse of multiplying by (a + ib).
  return Point{photoMean.x + (a * x + b * y) / n, photoMean.y + (a * y - b * x) / n};
}

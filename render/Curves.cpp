// The curve and shape primitives of the renderer: ordering and sampling of control points,
// appending curves to the outline, stroking curves, filling the outline, discs and trimming.
#include <cmath>

#include "FaceRenderer.h"
#include "NaturalSpline.h"
#include "StepObject.h"
#include "Truncate.h"

namespace {

void Swap(double& a, double& b) {
  const double c = a;
  a = b;
  b = c;
}

int ClampedCount(int n, int most) {
  return n < 0 ? 0 : (n > most ? most : n);
}

}  // namespace

bool FaceRenderer::OrderControlPoints(int axis) {
  const int n = ClampedCount(controlCount, kMaxControlPoints);
  controlCount = n;
  double* t = axis == 1 ? controlY : controlX;
  double* v = axis == 1 ? controlX : controlY;

  bool increasing = true;
  for (int i = 0; i + 1 < n; ++i) {
    if (!(t[i] < t[i + 1])) increasing = false;
  }
  if (increasing) return false;

  // Exchange sort: every later point with a smaller t is swapped into position i.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (t[j] < t[i]) {
        Swap(t[i], t[j]);
        Swap(v[i], v[j]);
      }
    }
  }

  // Of points with equal t keep one: along x the lower one on the screen (larger y), along y the
  // one nearest in x to the first point (the first met on a tie).
  const double firstV = v[0];
  int kept = n > 0 ? 1 : 0;
  for (int j = 1; j < n; ++j) {
    const int last = kept - 1;
    if (t[j] == t[last]) {
      const bool better =
          axis == 1 ? std::fabs(v[j] - firstV) < std::fabs(v[last] - firstV) : v[j] > v[last];
      if (better) v[last] = v[j];
    } else {
      t[kept] = t[j];
      v[kept] = v[j];
      ++kept;
    }
  }
  controlCount = kept;
  return true;
}

void FaceRenderer::SampleCurve(int axis) {
  if (axis != 1) axis = 0;
  const bool reordered = OrderControlPoints(axis);
  const int n = controlCount;
  const double* t = axis == 1 ? controlY : controlX;
  const double* v = axis == 1 ? controlX : controlY;
  double* sampleT = axis == 1 ? sampleY : sampleX;
  double* sampleV = axis == 1 ? sampleX : sampleY;

  if (n > 2) {
    // Truncate saturates, so a step of 0, a negative or NaN step still gives n-1..99 segments.
    int segments = Truncate((t[n - 1] - t[0]) / samplingStep);
    if (segments < n) segments = n - 1;
    if (segments > kMaxSamples - 1) segments = kMaxSamples - 1;
    sampleSegmentCount = segments;
    SampleNaturalSpline(t, v, n, segments, sampleT, sampleV);
  }
  // Reordered points, and two points, are drawn as the polyline through them.
  if (reordered || n == 2) {
    sampleSegmentCount = n - 1;
    for (int k = 0; k < n; ++k) {
      sampleT[k] = t[k];
      sampleV[k] = v[k];
    }
  }
}

void FaceRenderer::LoadControlPoints(const int* p, int count, bool reversed) {
  const int n = ClampedCount(count, kMaxControlPoints);
  for (int i = 0; i < n; ++i) {
    const Point& w = W(p[reversed ? n - 1 - i : i]);
    controlX[i] = w.x;
    controlY[i] = w.y;
  }
  controlCount = n;
}

void FaceRenderer::AppendOutlinePoint(int x, int y) {
  if (outlineCount < 0) outlineCount = 0;
  if (outlineCount >= kOutlineCapacity) return;
  outline[outlineCount] = IntPoint{x, y};
  ++outlineCount;
}

void FaceRenderer::AppendSamples(bool reversed) {
  const int s = ClampedCount(sampleSegmentCount, kMaxSamples - 1);
  for (int i = 0; i <= s; ++i) {
    const int k = reversed ? s - i : i;
    AppendOutlinePoint(Truncate(sampleX[k]), Truncate(sampleY[k]));
  }
}

void FaceRenderer::StrokeSamples() {
  const int s = ClampedCount(sampleSegmentCount, kMaxSamples - 1);
  for (int k = 0; k < s; ++k) {
    surface->MoveTo(Truncate(sampleX[k]), Truncate(sampleY[k]));
    surface->LineTo(Truncate(sampleX[k + 1]), Truncate(sampleY[k + 1]));
  }
}

void FaceRenderer::AppendCurve(int axis, std::initializer_list<int> workingPoints) {
  if (workingPoints.size() == 0) return;
  const Point& first = W(*workingPoints.begin());
  const Point& last = W(*(workingPoints.end() - 1));
  const bool reversed = axis == 1 ? first.y > last.y : first.x > last.x;
  LoadControlPoints(workingPoints.begin(), static_cast<int>(workingPoints.size()), reversed);
  SampleCurve(axis);
  AppendSamples(reversed);
}

void FaceRenderer::StrokeCurve(int axis, std::initializer_list<int> workingPoints) {
  StrokeCurve(axis, workingPoints.begin(), static_cast<int>(workingPoints.size()));
}

void FaceRenderer::StrokeCurve(int axis, const int* workingPoints, int count) {
  LoadControlPoints(workingPoints, count, false);
  SampleCurve(axis);
  if (controlCount >= 2) StrokeSamples();
}

void FaceRenderer::FillOutline(ColorRef color) {
  StepObject brush(*surface, surface->CreateSolidBrush(color));
  surface->Polygon(outline, ClampedCount(outlineCount, kOutlineCapacity));
  outlineCount = 0;
  brush.Release();
}

void FaceRenderer::DrawDisc(double x, double y, double r) {
  const int cx = Truncate(x);
  const int cy = Truncate(y);
  const int radius = Truncate(r);
  surface->Ellipse(SaturatingSub(cx, radius), SaturatingSub(cy, radius), SaturatingAdd(cx, radius),
                   SaturatingAdd(cy, radius));
}

void FaceRenderer::TrimOutline(double lo, double hi) {
  int c = ClampedCount(outlineCount, kOutlineCapacity);
  while (c >= 2 && outline[c - 2].x >= hi) --c;
  int i = 0;
  while (c >= 2 && outline[i + 1].x <= lo) {
    ++i;
    --c;
  }
  for (int k = 0; k < c; ++k) outline[k] = outline[i + k];
  outlineCount = c;
}

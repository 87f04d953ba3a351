// The relationship measures of a drawn face: eyes, brows and the head's outline from the points
// the drawing went through, nose and mouth from what the geometry surface collected.
#include "FaceMeasures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PortableMath.h"

namespace {

constexpr int kMaxPieceSize = 5;
// Lines meeting at a shallower angle merge into one thick line at a cell's scale; steeper
// ones read as crossed.
constexpr double kNoseCrossingDegrees = 30.0;
// How far (face-frame units, a cell at the grid's size) a line must reach past the midline
// to cross its mirror as an x.
constexpr double kNoseArm = 2.0;
// Added to a point's number: its mirror across the midline.
constexpr int kMirrored = 1000;

constexpr FaceStep kMouthSteps[] = {FaceStep::kMouthOpening, FaceStep::kUpperLip,
                                    FaceStep::kLowerLip, FaceStep::kMouthLines};

double MinY(const Point* p, std::initializer_list<int> points) {
  double y = HUGE_VAL;
  for (int k : points) y = std::min(y, p[k].y);
  return y;
}

double MaxY(const Point* p, std::initializer_list<int> points) {
  double y = -HUGE_VAL;
  for (int k : points) y = std::max(y, p[k].y);
  return y;
}

// The slope dv/dt of the natural spline through (t[i], v[i]), t increasing, at its first and
// at its last point (the second derivative is 0 at both ends).
void SplineEndSlopes(const double* t, const double* v, int n, double* first, double* last) {
  double m[kMaxPieceSize] = {};  // second derivatives, by the usual tridiagonal elimination
  double diag[kMaxPieceSize] = {};
  double rhs[kMaxPieceSize] = {};
  for (int i = 1; i <= n - 2; ++i) {
    const double h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
    diag[i] = 2;
    rhs[i] = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0) / (h0 + h1);
    if (i > 1) {
      const double w = (h0 / (h0 + h1)) / diag[i - 1];
      const double lambdaBefore = (t[i] - t[i - 1]) / (t[i] - t[i - 2]);
      diag[i] -= w * lambdaBefore;
      rhs[i] -= w * rhs[i - 1];
    }
  }
  for (int i = n - 2; i >= 1; --i) {
    const double lambda = (t[i + 1] - t[i]) / (t[i + 1] - t[i - 1]);
    m[i] = (rhs[i] - lambda * m[i + 1]) / diag[i];
  }
  const double h0 = t[1] - t[0], hl = t[n - 1] - t[n - 2];
  *first = (v[1] - v[0]) / h0 - h0 * (2 * m[0] + m[1]) / 6;
  *last = (v[n - 1] - v[n - 2]) / hl + hl * (m[n - 2] + 2 * m[n - 1]) / 6;
}

struct Direction {
  double x, y;
};

// How far the outline turns from `in` to `out`, in degrees: positive towards the inside of a
// head drawn anticlockwise on the screen (down its left side), negative outwards.
double Turn(Direction in, Direction out) {
  return -PortableAtan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y) * 180.0 /
         std::numbers::pi;
}

// One curve of the head outline as the drawing makes it: its points sorted along the axis, a
// natural spline through them, or the polyline through them when they did not run one way.
struct HeadPiece {
  int axis;  // 0: sampled along x, 1: along y
  int count;
  int points[kMaxPieceSize];
};

struct PieceEnds {
  Direction atFirst, atLast;  // along increasing t, at the smallest and the largest t
  double sharpestCorner = 0;  // of a polyline: its largest turn at a point, either way
};

PieceEnds EndsOf(const Point* p, const HeadPiece& piece) {
  double t[kMaxPieceSize], v[kMaxPieceSize];
  int n = 0;
  bool increasing = true, decreasing = true;
  for (int i = 0; i < piece.count; ++i) {
    const int k = piece.points[i];
    const Point q = k >= kMirrored ? Point{-p[k - kMirrored].x, p[k - kMirrored].y} : p[k];
    t[n] = piece.axis == 1 ? q.y : q.x;
    v[n] = piece.axis == 1 ? q.x : q.y;
    if (n > 0 && !(t[n] > t[n - 1])) increasing = false;
    if (n > 0 && !(t[n] < t[n - 1])) decreasing = false;
    ++n;
  }
  if (decreasing) {
    std::reverse(t, t + n);
    std::reverse(v, v + n);
  }
  const auto along = [&](double dt, double dv) {
    return piece.axis == 1 ? Direction{dv, dt} : Direction{dt, dv};
  };
  PieceEnds ends;
  if (increasing || decreasing) {
    double first, last;
    SplineEndSlopes(t, v, n, &first, &last);
    ends.atFirst = along(1, first);
    ends.atLast = along(1, last);
    return ends;
  }
  // Drawn as a polyline through the points sorted along the axis (equal ones merged).
  for (int i = 1; i < n; ++i) {
    for (int j = i; j > 0 && t[j] < t[j - 1]; --j) {
      std::swap(t[j], t[j - 1]);
      std::swap(v[j], v[j - 1]);
    }
  }
  int kept = 1;
  for (int i = 1; i < n; ++i) {
    if (t[i] != t[kept - 1]) {
      t[kept] = t[i];
      v[kept] = v[i];
      ++kept;
    }
  }
  if (kept < 2) return ends;
  ends.atFirst = along(t[1] - t[0], v[1] - v[0]);
  ends.atLast = along(t[kept - 1] - t[kept - 2], v[kept - 1] - v[kept - 2]);
  for (int i = 1; i + 1 < kept; ++i) {
    const double turn =
        Turn(along(t[i] - t[i - 1], v[i] - v[i - 1]), along(t[i + 1] - t[i], v[i + 1] - v[i]));
    ends.sharpestCorner = std::max(ends.sharpestCorner, std::abs(turn));
  }
  return ends;
}

// A nose line of the left half that reaches across the midline crosses its mirror there (the
// two meet on the midline itself, where the cells' crossing test sees them only touch).
bool NoseCrossesMidline(const FaceFeatures& face) {
  struct Twin {
    int flag, value;
    int points[3];
  };
  constexpr Twin kTwins[] = {
      {24, 2, {46, 47, 48}}, {25, 1, {49, 50, 51}}, {26, 1, {52, 53, 54}}, {27, 0, {53, 55, 56}}};
  for (const Twin& twin : kTwins) {
    if (face.flags[twin.flag] != twin.value) continue;
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (int k : twin.points) {
      left = std::min(left, face.absolute[k].x);
      right = std::max(right, face.absolute[k].x);
    }
    if (left <= -kNoseArm && right >= kNoseArm) return true;
  }
  return false;
}

// Hair drawn over the head covers every cell within two of the point (k, face frame) where it
// lies in the cell: a corner of the outline there is not seen.
bool UnderHair(const GeometrySurface& s, const Point& k) {
  const int side = s.Side();
  const double toCell = side / 300.0;
  // Points far off the cell (or not numbers) are under no hair of it.
  const double cx = k.x * toCell, cy = k.y * toCell;
  if (!(std::abs(cx) <= side && std::abs(cy) <= side)) return false;
  const int x = side / 2 + static_cast<int>(cx);
  const int y = side / 2 + static_cast<int>(cy);
  constexpr int kReach = 2;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const CoverKind c = s.KindAt(x + dx, y + dy);
      if (c != CoverKind::kHair && c != CoverKind::kHairElement) return false;
    }
  }
  return true;
}

// The largest turn, in degrees either way, between the chords of successive points of the
// eye's lines as the flags draw them (the upper lid with its corners by flags 0 and 1, the
// lower lid, the crease by flag 4, the line below by flag 5): a line that turns back on itself
// at a point is a spike or a zigzag, however smooth the curve through it.
double SharpestEyeLineTurn(const FaceFeatures& face) {
  const int* f = face.flags;
  int lid[6], n = 0;
  if (f[0] == 1) lid[n++] = 0;
  for (int k = 1; k <= 4; ++k) lid[n++] = k;
  if (f[1] == 1) lid[n++] = 5;
  struct Line {
    const int* points;
    int count;
  };
  constexpr int kLower[] = {6, 7, 8};
  constexpr int kCrease[] = {10, 11, 12, 13};
  constexpr int kBelow[] = {14, 15, 16, 17};
  const auto part = [](const int* all, int style) {  // 1 whole, 2 outer three, 3 inner three
    return style == 1 ? Line{all, 4} : style == 2 ? Line{all + 1, 3} : Line{all, 3};
  };
  Line lines[4];
  int count = 0;
  lines[count++] = Line{lid, n};
  lines[count++] = Line{kLower, 3};
  if (f[4] >= 1 && f[4] <= 3) lines[count++] = part(kCrease, f[4]);
  if (f[5] >= 1 && f[5] <= 3) lines[count++] = part(kBelow, f[5]);
  double sharpest = 0.0;
  for (int l = 0; l < count; ++l) {
    for (int i = 1; i + 1 < lines[l].count; ++i) {
      const Point& a = face.absolute[lines[l].points[i - 1]];
      const Point& b = face.absolute[lines[l].points[i]];
      const Point& c = face.absolute[lines[l].points[i + 1]];
      sharpest = std::max(sharpest, std::abs(Turn({b.x - a.x, b.y - a.y}, {c.x - b.x, c.y - b.y})));
    }
  }
  return sharpest;
}

Direction Reversed(Direction d) {
  return Direction{-d.x, -d.y};
}

// The left half of the head outline, from the crown down to the chin's middle: the crown's
// curve (drawn from right to left), the three curves of the side, the chin's curve. The
// right half is drawn through the mirrors of the left's points.
constexpr HeadPiece kCrown = {0, 5, {166, 174, 167, kMirrored + 174, kMirrored + 166}};
constexpr HeadPiece kSides[3] = {
    {1, 3, {166, 168, 169}}, {1, 3, {169, 170, 171}}, {1, 3, {171, 172, 173}}};
constexpr HeadPiece kChin = {0, 5, {152, 153, 154, kMirrored + 153, kMirrored + 152}};

}  // namespace

FaceMeasures MeasureDrawnFace(const FaceFeatures& face, const GeometrySurface& s) {
  FaceMeasures m;
  const DrawnExtent& head = s.Extent(FaceStep::kHead);
  if (!head.drawn) return m;
  const double toUnits = 300.0 / s.Side();
  const double width = head.right - head.left;
  const double height = head.bottom - head.top;
  m.headWidth = width * toUnits;
  m.headHeight = height * toUnits;

  const Point* p = face.absolute;
  const int eyeStyle = face.flags[3];
  const bool whites = eyeStyle == 0 || eyeStyle == 1 || eyeStyle == 4 || eyeStyle == 5;
  // The white's corners: the upper lid is cut at 1 and 4, the lower lid runs from 6 to 8.
  const double eyeWidth = std::abs(p[1].x - p[4].x);
  const double lidTop = MinY(p, {1, 2, 3, 4});
  const double lowerLid = MaxY(p, {6, 7, 8});
  if (whites) m.eyeOpening = eyeWidth > 0 ? (lowerLid - lidTop) / eyeWidth : 0.0;
  m.eyeWidthToHead = m.headWidth > 0 ? eyeWidth / m.headWidth : 0.0;
  const double eyeTop = eyeStyle == 2 ? MinY(p, {6, 7, 8}) : lidTop;
  m.eyeLineTurn = SharpestEyeLineTurn(face);
  const int browStyle = face.flags[17];
  if ((browStyle == 1 || browStyle == 2) && m.headHeight > 0) {
    const double browBottom = browStyle == 1 ? MaxY(p, {32, 33, 34}) : MaxY(p, {28, 29, 30, 31});
    m.browAboveEye = (eyeTop - browBottom) / m.headHeight;
  }

  DrawnExtent mouth;
  for (FaceStep step : kMouthSteps) mouth.Add(s.Extent(step));
  const DrawnExtent& nose = s.Extent(FaceStep::kNoseLines);
  if (mouth.drawn && nose.drawn) m.noseToLip = (mouth.top - nose.bottom) / height;
  if (mouth.drawn) m.mouthToChin = (head.bottom - mouth.bottom) / height;
  m.noseLinesCross = s.NoseLinesCross(kNoseCrossingDegrees) || NoseCrossesMidline(face);

  // Travelling down the left side: the crown's curve ends at 166, its smallest x; the side's
  // curves run down; the chin's curve starts at 152 (= 173) and runs right.
  const PieceEnds crown = EndsOf(p, kCrown);
  const PieceEnds side[3] = {EndsOf(p, kSides[0]), EndsOf(p, kSides[1]), EndsOf(p, kSides[2])};
  const PieceEnds chin = EndsOf(p, kChin);
  m.templeTurn = Turn(Reversed(crown.atFirst), side[0].atFirst);
  m.cheekTurn = Turn(side[0].atLast, side[1].atFirst);
  m.jawTurn = Turn(side[1].atLast, side[2].atFirst);
  m.chinTurn = Turn(side[2].atLast, chin.atFirst);
  const int joinPoints[4] = {166, 169, 171, 173};
  for (int j = 0; j < 4; ++j) m.joinUnderHair[j] = UnderHair(s, p[joinPoints[j]]);
  for (const PieceEnds& e : {crown, side[0], side[1], side[2], chin}) {
    m.polylineCorner = std::max(m.polylineCorner, e.sharpestCorner);
  }
  return m;
}

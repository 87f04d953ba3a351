// The face checker: one drawing on the geometry surface, then the outline, feature, hair and
// cell tests on what it collected.
#include "FaceChecker.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "FaceRenderer.h"
#include "GeometrySurface.h"
#include "OutlineShape.h"

namespace {

constexpr const char* kDefectNames[kFaceDefectCount] = {
    "outline-crossed",   "outline-dented",  "feature-off-head",
    "mouth-on-nose",     "feature-twisted", "features-out-of-order",
    "hair-in-pieces",    "hair-detached",   "outside-cell",
    "proportions-off",   "nose-on-lip",     "mouth-on-chin",
    "brows-on-eyes",     "eyes-slit",       "eyes-out-of-scale",
    "temples-pinched",   "head-angular",    "nose-crossed",
    "eye-lines-tangled",
};

constexpr FaceStep kMouthSteps[] = {FaceStep::kMouthOpening, FaceStep::kUpperLip,
                                    FaceStep::kLowerLip, FaceStep::kMouthLines};

}  // namespace

std::uint32_t DefectsOf(CheckProfile profile) {
  const std::uint32_t natural = (1u << kNaturalDefectCount) - 1u;
  if (profile == CheckProfile::kNatural) return natural;
  const std::uint32_t all = (1u << kFaceDefectCount) - 1u;
  return all & ~(1u << static_cast<int>(FaceDefect::kProportionsOff));
}

const char* FaceDefectName(FaceDefect defect) {
  const int d = static_cast<int>(defect);
  return d >= 0 && d < kFaceDefectCount ? kDefectNames[d] : "?";
}

struct FaceChecker::Buffers {
  GeometrySurface surface;
  Individual copy;
  IntPoint outline[GeometrySurface::kMaxOutline];
  IntPoint hullScratch[2 * GeometrySurface::kMaxOutline + 4];
  HairScratch hair;
};

FaceChecker::FaceChecker() : buffers_(new Buffers) {}
FaceChecker::~FaceChecker() = default;

namespace {

void CheckOutline(const GeometrySurface& s, IntPoint* outline, IntPoint* scratch,
                  const FaceCheckLimits& limits, FaceCheck& check) {
  const int raw = s.HeadOutlineCount();
  std::copy(s.HeadOutline(), s.HeadOutline() + raw, outline);
  const int n = TidyOutline(outline, raw);
  const bool crossed = OutlineCrossesItself(outline, n);
  if (crossed || s.NeckCrossed()) check.Add(FaceDefect::kOutlineCrossed);
  const double area = OutlineArea(outline, n);
  // The one-pass hull needs a simple outline; should rounding have made it less than simple
  // (a hull smaller than the area), the sorting one is used.
  double hull = crossed ? 0.0 : SimpleOutlineHullArea(outline, n, scratch);
  if (hull < area) hull = ConvexHullArea(outline, n, scratch);
  check.hullRatio = hull > 0 ? area / hull : 0.0;
  if (check.hullRatio < limits.minHullRatio) check.Add(FaceDefect::kOutlineDented);
}

// Eight cells of the coverage map at a time, cell x + k in byte k.
std::uint64_t Load8(const std::uint8_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

constexpr std::uint64_t kLowBits = 0x0101010101010101u;

// Bit 0 of byte k set where cell k is hair of any kind: kHair (1) and kHairElement (2) are the
// kinds whose two lowest bits differ (kEmpty 0, kNeck 3, kHead 4).
static_assert(static_cast<int>(CoverKind::kEmpty) == 0 && static_cast<int>(CoverKind::kHair) == 1 &&
              static_cast<int>(CoverKind::kHairElement) == 2 &&
              static_cast<int>(CoverKind::kNeck) == 3 && static_cast<int>(CoverKind::kHead) == 4);
std::uint64_t HairCells(std::uint64_t w) {
  return (w ^ (w >> 1)) & kLowBits;
}
// The same for the hairline's own fills, kHair (1) alone.
std::uint64_t HairlineCells(std::uint64_t w) {
  return w & ~(w >> 1) & ~(w >> 2) & kLowBits;
}
// How many bytes hold 1, in a word whose bytes hold 0 or 1: their sum lands in the top byte.
int CountCells(std::uint64_t ones) {
  return static_cast<int>((ones * kLowBits) >> 56);
}
// The bytes of the first n cells (all eight from n = 8 on).
std::uint64_t CellsBefore(int n) {
  return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
}

int FindRoot(int* parent, int i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

// Visible hair regions: 8-connected cells whose last fill was hair, found as runs of cells in
// each row joined with the overlapping runs of the row above. Regions made only of hair
// elements (a curl, a strand) are pieces by design and left out. A region touches the head
// when one of its cells or their neighbours lies on the filled head.
void CheckHair(const GeometrySurface& s, FaceChecker::HairScratch& h, const FaceCheckLimits& limits,
               FaceCheck& check) {
  const int side = s.Side();
  const std::uint8_t* cells = s.Cells();
  const DrawnExtent& box = s.HairCells();

  int runs = 0;
  int previousFirst = 0;  // runs of the row above: previousFirst..rowFirst-1
  for (int y = box.top; box.drawn && y < box.bottom; ++y) {
    const int rowFirst = runs;
    const std::uint8_t* row = cells + y * side;
    int x = box.left;
    while (runs < FaceChecker::HairScratch::kMaxRuns) {
      // No cell right of the box holds hair; reading on into the next row is masked off.
      while (x < box.right) {
        const std::uint64_t m = HairCells(Load8(row + x)) & CellsBefore(box.right - x);
        if (m != 0) {
          x += std::countr_zero(m) / 8;
          break;
        }
        x += 8;
      }
      if (x >= box.right) break;
      const int x0 = x;
      int hairline = 0;
      while (x < box.right) {
        const std::uint64_t w = Load8(row + x);
        const std::uint64_t hair = HairCells(w) & CellsBefore(box.right - x);
        const int n = std::countr_zero(~hair & kLowBits) / 8;  // 8 when all of them are hair
        hairline += CountCells(HairlineCells(w) & CellsBefore(n));
        x += n;
        if (n < 8) break;
      }
      FaceChecker::HairRun& run = h.runs[runs];
      run = {y, x0, x, hairline, s.HeadNear(y, x0, x)};
      h.parent[runs] = runs;
      for (int q = previousFirst; q < rowFirst; ++q) {
        // 8-connected: diagonal neighbours join too.
        if (h.runs[q].x0 <= x && x0 <= h.runs[q].x1) {
          const int a = FindRoot(h.parent, q);
          const int b = FindRoot(h.parent, runs);
          if (a != b) h.parent[b] = a;
        }
      }
      ++runs;
    }
    previousFirst = rowFirst;
  }

  // Totals per region, kept at its root.
  for (int i = 0; i < runs; ++i) {
    h.regionHairline[i] = 0;
    h.regionTouchesHead[i] = false;
  }
  int hairCells = 0;
  for (int i = 0; i < runs; ++i) {
    const int root = FindRoot(h.parent, i);
    h.regionHairline[root] += h.runs[i].hairline;
    h.regionTouchesHead[root] = h.regionTouchesHead[root] || h.runs[i].touchesHead;
    hairCells += h.runs[i].hairline;
  }

  const double speck = limits.minHairPieceShare * side * side;
  const double sliver = limits.maxSliverShare * hairCells;
  for (int i = 0; i < runs; ++i) {
    if (h.parent[i] != i || h.regionHairline[i] == 0 || h.regionHairline[i] < speck) continue;
    ++check.hairPieces;
    if (h.regionHairline[i] < sliver) ++check.hairSlivers;
    if (!h.regionTouchesHead[i]) ++check.detachedHairPieces;
  }
  if (check.hairSlivers > 0) check.Add(FaceDefect::kHairInPieces);
  if (check.detachedHairPieces > 0) check.Add(FaceDefect::kHairDetached);
}

// Top to bottom: brows above the eyes, the eyes above the bottom of the nose, the nose above
// the mouth, and the mouth clear of the chin's edge. A part the face does not draw is skipped.
bool InOrder(const GeometrySurface& s, const DrawnExtent& mouth, const FaceCheckLimits& limits) {
  DrawnExtent eyes = s.Extent(FaceStep::kEyeWhites);
  if (!eyes.drawn) eyes = s.Extent(FaceStep::kEyeLines);
  const DrawnExtent& brows = s.Extent(FaceStep::kBrows);
  const DrawnExtent& nose = s.Extent(FaceStep::kNoseLines);
  const DrawnExtent& head = s.Extent(FaceStep::kHead);
  const auto middle = [](const DrawnExtent& e) { return (e.top + e.bottom) / 2; };
  if (brows.drawn && eyes.drawn && middle(brows) >= eyes.top) return false;
  if (eyes.drawn && nose.drawn && eyes.bottom >= nose.bottom) return false;
  if (nose.drawn && mouth.drawn && middle(nose) >= middle(mouth)) return false;
  const double chin = limits.minChinBelowMouth * s.Side();
  if (mouth.drawn && head.drawn && mouth.bottom > head.bottom - chin) return false;
  return true;
}

}  // namespace

const GeometrySurface& FaceChecker::Draw(const Individual& record, int cellSize) {
  Buffers& b = *buffers_;
  GeometrySurface& s = b.surface;
  s.Reset(cellSize);
  const int side = s.Side();
  b.copy = record;
  DrawIndividual(b.copy, s, side / 2, side / 2, side, 1);
  ++checksMade;
  return s;
}

FaceCheck FaceChecker::Check(const Individual& record, int cellSize) {
  const int off = span.CoordinatesOutside(record);
  FaceCheck check = Evaluate(Draw(record, cellSize));
  check.coordinatesOffNorm = off;
  if (off > 0) check.Add(FaceDefect::kProportionsOff);
  return check;
}

bool FaceChecker::IsWhole(const Individual& record, int cellSize) {
  // The proportions need no drawing: a face off the norm is rejected before it is drawn.
  if (span.CoordinatesOutside(record) > 0) return false;
  return Evaluate(Draw(record, cellSize), true).Whole();
}

FaceCheck FaceChecker::Evaluate(const GeometrySurface& s, bool stopAtFirst) {
  FaceCheck check;
  if (!EvaluateFeatures(s, check) && stopAtFirst) return check;
  CheckOutline(s, buffers_->outline, buffers_->hullScratch, limits, check);
  if (stopAtFirst && !check.Whole()) return check;
  CheckHair(s, buffers_->hair, limits, check);
  return check;
}

bool FaceChecker::EvaluateFeatures(const GeometrySurface& s, FaceCheck& check) const {
  const int side = s.Side();
  const DrawnExtent all = s.TotalExtent();
  if (all.drawn && (all.left < 0 || all.top < 0 || all.right > side || all.bottom > side)) {
    check.Add(FaceDefect::kOutsideCell);
  }

  check.featurePointsOutside = s.FeaturePointsOutsideHead();
  if (check.featurePointsOutside > 0) check.Add(FaceDefect::kFeatureOutsideHead);

  DrawnExtent mouth;
  for (FaceStep step : kMouthSteps) mouth.Add(s.Extent(step));
  if (mouth.Overlaps(s.Extent(FaceStep::kNoseLines))) check.Add(FaceDefect::kMouthOnNose);
  check.twistedFeatures = s.TwistedFeatureShapes();
  if (check.twistedFeatures > 0 || s.EyeLinesCross()) check.Add(FaceDefect::kFeatureTwisted);
  if (!InOrder(s, mouth, limits)) check.Add(FaceDefect::kFeaturesOutOfOrder);
  return check.Whole();
}

FaceCheck FaceChecker::CheckGuided(const Individual& record, int cellSize) {
  const GeometrySurface& s = Draw(record, cellSize);
  return EvaluateGuided(s, buffers_->copy.face);
}

bool FaceChecker::IsWholeGuided(const Individual& record, int cellSize) {
  const GeometrySurface& s = Draw(record, cellSize);
  return EvaluateGuided(s, buffers_->copy.face, true).Whole();
}

FaceCheck FaceChecker::Check(const Individual& record, CheckProfile profile, int cellSize) {
  return profile == CheckProfile::kGuided ? CheckGuided(record, cellSize) : Check(record, cellSize);
}

FaceCheck FaceChecker::EvaluateGuided(const GeometrySurface& s, const FaceFeatures& settled,
                                      bool stopAtFirst) {
  FaceCheck check;
  if (!EvaluateFeatures(s, check) && stopAtFirst) return check;
  Buffers& b = *buffers_;
  CheckOutline(s, b.outline, b.hullScratch, limits, check);
  const FaceMeasures m = MeasureDrawnFace(settled, s);
  check.measures = m;
  const GuidedLimits& l = guidedLimits;
  const auto below = [](double v, double limit) {
    return v != FaceMeasures::kNotDrawn && !(v >= limit);
  };
  if (below(m.noseToLip, l.minNoseToLip)) check.Add(FaceDefect::kNoseOnLip);
  if (below(m.mouthToChin, l.minMouthToChin)) check.Add(FaceDefect::kMouthOnChin);
  if (below(m.browAboveEye, l.minBrowAboveEye)) check.Add(FaceDefect::kBrowsOnEyes);
  if (below(m.eyeOpening, l.minEyeOpening)) check.Add(FaceDefect::kEyesSlit);
  if (!(m.eyeWidthToHead >= l.minEyeWidthToHead && m.eyeWidthToHead <= l.maxEyeWidthToHead)) {
    check.Add(FaceDefect::kEyesOutOfScale);
  }
  const double joins[4] = {m.templeTurn, m.cheekTurn, m.jawTurn, m.chinTurn};
  bool pinched = false, angular = !(m.polylineCorner <= l.maxPolylineCorner);
  for (int j = 0; j < 4; ++j) {
    if (m.joinUnderHair[j]) continue;
    // Bending out at the temple or the cheek pinches the head's sides in above it; at the jaw
    // or the chin it makes a corner, as bending in too far does anywhere.
    const bool out = !(joins[j] >= l.minHeadTurn[j]);
    pinched = pinched || (out && j <= 1);
    angular = angular || (out && j >= 2) || !(joins[j] <= l.maxHeadTurn[j]);
  }
  if (pinched) check.Add(FaceDefect::kTemplesPinched);
  if (angular) check.Add(FaceDefect::kHeadAngular);
  if (m.noseLinesCross) check.Add(FaceDefect::kNoseCrossed);
  if (!(m.eyeLineTurn <= l.maxEyeLineTurn)) check.Add(FaceDefect::kEyeLinesTangled);
  if (stopAtFirst && !check.Whole()) return check;
  CheckHair(s, b.hair, limits, check);
  return check;
}

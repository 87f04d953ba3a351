// The face checker: draws a record on a geometry-collecting surface and names what is broken
// about the face it shows.
//
// Two sets of checks (CheckProfile):
// - kNatural, "keep faces natural" as it has always been: Check and IsWhole. Runs bred with it
//   replay through it, so what these two return never changes.
// - kGuided, for guided breeding: CheckGuided and IsWholeGuided. The same drawn-shape tests
//   without the starting faces' coordinate ranges (no proportions-off), and the
//   relationships of the face (FaceMeasures) held to GuidedLimits: the defects from
//   kNoseOnLip on.
// A breeder keeps a child when
//   checker.IsWholeGuided(child, Breeder::kGuardCellSize)
// is true (it stops at the first defect); CheckGuided(child, cell) names every defect and
// fills check.measures. Neither needs a learned norm, and neither allocates.
#pragma once

#include <cstdint>
#include <memory>

#include "FaceMeasures.h"
#include "GeometrySurface.h"
#include "Individual.h"
#include "StartingFaceSpan.h"

enum class FaceDefect : std::uint8_t {
  kOutlineCrossed,      // the head outline, or the neck and shoulders, cross themselves
  kOutlineDented,       // the head outline is deeply dented (area against its convex hull)
  kFeatureOutsideHead,  // an eye, brow, nose, mouth or face line lies off the head
  kMouthOnNose,         // the mouth overlaps the nose
  kFeatureTwisted,      // an eye, lip or brow shape folded over itself, or eye lines crossed
  kFeaturesOutOfOrder,  // brows not above the eyes, eyes, nose and mouth not in that order
                        // downwards, or the mouth on the edge of the chin
  kHairInPieces,        // slivers of hair cut off the rest
  kHairDetached,        // a piece of hair does not touch the head
  kOutsideCell,         // something is drawn outside the face's cell
  kProportionsOff,      // points beyond the range the starting faces span (with a norm only)
  // Found by the guided checks only, from the face's relationships (FaceMeasures):
  kNoseOnLip,        // the nose's lowest line sits on the upper lip
  kMouthOnChin,      // the mouth sits on the chin's edge
  kBrowsOnEyes,      // a brow lies on the eye or almost
  kEyesSlit,         // eye whites so little open that the eyes read as slits or shut
  kEyesOutOfScale,   // eyes too small or too large for the head
  kTemplesPinched,   // the head's outline bends out at the temple or the cheek (a waist)
  kHeadAngular,      // the head outline turns at a corner (hexagons, diamonds, boxes)
  kNoseCrossed,      // nose lines crossing one another (a nose drawn as an x)
  kEyeLinesTangled,  // an eye's line turning back on itself at a point (spikes, zigzags)
  kCount,
};
inline constexpr int kFaceDefectCount = static_cast<int>(FaceDefect::kCount);
// The defects "keep faces natural" names (Check and IsWhole): the first ten.
inline constexpr int kNaturalDefectCount = static_cast<int>(FaceDefect::kNoseOnLip);

enum class CheckProfile : std::uint8_t { kNatural, kGuided };
// Bit d set: the profile can find defect d.
std::uint32_t DefectsOf(CheckProfile profile);

// Short names, for reports and messages: "outline-crossed", "outline-dented", ...
const char* FaceDefectName(FaceDefect defect);

struct FaceCheck {
  std::uint32_t defects = 0;  // bit d set: FaceDefect d found
  double hullRatio = 0.0;     // head area / area of its convex hull
  int featurePointsOutside = 0;
  int twistedFeatures = 0;
  int coordinatesOffNorm = 0;
  int hairPieces = 0;          // visible hairline regions that are more than a speck
  int hairSlivers = 0;         // of those, the ones that are a small share of the hair
  int detachedHairPieces = 0;  // of those, the ones not touching the head

  FaceMeasures measures;  // filled by the guided checks only

  bool Has(FaceDefect d) const { return (defects >> static_cast<int>(d)) & 1u; }
  bool Whole() const { return defects == 0; }
  void Add(FaceDefect d) { defects |= 1u << static_cast<int>(d); }
};

// Thresholds, chosen against the starting faces (every one passes with a margin; see
// docs/FACE-QUALITY.md for the figures).
struct FaceCheckLimits {
  // The starting faces' heads fill 98.6-99.6 % of their convex hulls; a head pinched at the
  // temples or with a sunken cheek falls below 95 %.
  double minHullRatio = 0.95;
  // Hair regions smaller than this share of the cell are rounding specks, not pieces.
  double minHairPieceShare = 0.0005;
  // A piece holding less than this share of the visible hair is a sliver cut off the rest; the
  // side pieces of the starting faces (hair parted by the face) hold 25 % or more.
  double maxSliverShare = 0.10;
  // The mouth keeps at least this share of the cell above the bottom of the chin (the starting
  // faces keep 10 % or more).
  double minChinBelowMouth = 0.04;
};

// The guided checks' limits on the measures. Each is the range of the 24 starting faces
// widened by half that range on either side, or a fact of faces where that says more; the
// figures are in docs/FACE-QUALITY.md ("The guided checks").
struct GuidedLimits {
  double minEyeOpening = 0.25;       // starting faces 0.30-0.60; a real eye about 0.33
  double minEyeWidthToHead = 0.108;  // starting faces 0.136-0.192
  double maxEyeWidthToHead = 0.220;
  double minBrowAboveEye = 0.047;  // starting faces 0.080-0.146
  double minNoseToLip = 0.019;     // starting faces 0.047-0.104
  double minMouthToChin = 0.071;   // starting faces 0.104-0.170
  // The turns of the head outline at the temple, cheek, jaw and chin (FaceMeasures), degrees.
  // Out: no starting face bends out by more than 32.3 (a cheek), widened by half; at the
  // temple, where every starting face bends in (a skull is convex), only by the margin of
  // half their range there. In: the temple and the cheek lie on the skull's smooth curve,
  // held to their own range widened by half; the jaw and the chin are corners by nature,
  // held to the sharpest join of any starting face (47.8, a jaw) widened by half.
  double minHeadTurn[4] = {-4.0, -48.5, -48.5, -48.5};
  double maxHeadTurn[4] = {23.3, 9.7, 71.7, 71.7};
  // The sharpest turn of an eye's line at a point it is drawn through, degrees.
  double maxEyeLineTurn = 83.8;  // starting faces 26.6-64.7
  // A corner of a head curve drawn as straight lines, held to the tightest join limit.
  double maxPolylineCorner = 9.7;
};

class FaceChecker {
 public:
  // The cell the checks draw into by default: a population view cell of ordinary size.
  static constexpr int kDefaultCellSize = 150;

  // Allocates the checker's buffers once; Check allocates nothing.
  FaceChecker();
  ~FaceChecker();
  FaceChecker(const FaceChecker&) = delete;
  FaceChecker& operator=(const FaceChecker&) = delete;

  // Draws a copy of the record centred in a cellSize x cellSize cell (16..300) and checks it.
  // The record itself is not touched.
  FaceCheck Check(const Individual& record, int cellSize = kDefaultCellSize);
  // Whether the record is whole, stopping at the first defect found: the cheap tests (cell,
  // features, mouth) before the outline and the hair.
  bool IsWhole(const Individual& record, int cellSize = kDefaultCellSize);
  // The tests on whatever was drawn on a geometry surface since its Reset, its side being the
  // cell; with stopAtFirst, the later tests are skipped once one has found a defect.
  FaceCheck Evaluate(const GeometrySurface& drawn, bool stopAtFirst = false);

  // The guided checks: no coordinate ranges, the face's relationships instead (see the top of
  // this file). The record itself is not touched.
  FaceCheck CheckGuided(const Individual& record, int cellSize = kDefaultCellSize);
  bool IsWholeGuided(const Individual& record, int cellSize = kDefaultCellSize);
  // The guided tests on a face drawn on `drawn` from the settled record `settled` (its
  // absolute points are the ones the drawing went through).
  FaceCheck EvaluateGuided(const GeometrySurface& drawn, const FaceFeatures& settled,
                           bool stopAtFirst = false);
  // Check or CheckGuided, by profile.
  FaceCheck Check(const Individual& record, CheckProfile profile, int cellSize = kDefaultCellSize);

  FaceCheckLimits limits;
  GuidedLimits guidedLimits;
  // The starting faces' proportions; until learned, no face is held against them.
  StartingFaceSpan span;
  // Faces drawn and checked so far, for measuring what a guard costs.
  long long checksMade = 0;

  // Working storage of the hair analysis: runs of hair cells, joined into regions.
  struct HairRun {
    int y, x0, x1;  // cells x0..x1-1 of row y
    int hairline;   // of them, cells of the hairline's own fills
    bool touchesHead;
  };
  struct HairScratch {
    static constexpr int kMaxRuns = 4096;
    HairRun runs[kMaxRuns];
    int parent[kMaxRuns];
    int regionHairline[kMaxRuns];
    bool regionTouchesHead[kMaxRuns];
  };

 private:
  // The cell, feature and order tests, shared by both profiles; true when they found nothing.
  bool EvaluateFeatures(const GeometrySurface& drawn, FaceCheck& check) const;
  // Draws a copy of the record on the checker's own geometry surface.
  const GeometrySurface& Draw(const Individual& record, int cellSize);

  struct Buffers;
  std::unique_ptr<Buffers> buffers_;
};

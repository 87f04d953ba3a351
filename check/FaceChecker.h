// The face checker: draws a record on a geometry-collecting surface and names what is broken
// about the face it shows.
#pragma once

#include <cstdint>
#include <memory>

#include "FaceNorm.h"
#include "GeometrySurface.h"
#include "Individual.h"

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
  kCount,
};
inline constexpr int kFaceDefectCount = static_cast<int>(FaceDefect::kCount);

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

  FaceCheckLimits limits;
  // The starting faces' proportions; until learned, no face is held against them.
  FaceNorm norm;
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
  // Draws a copy of the record on the checker's own geometry surface.
  const GeometrySurface& Draw(const Individual& record, int cellSize);

  struct Buffers;
  std::unique_ptr<Buffers> buffers_;
};

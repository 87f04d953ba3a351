// Relationships of a drawn face: how open the eyes are, how far the nose sits from the lips,
// how round the head is, as plain numbers that a breeder, a checker and a likeness measure read.
#pragma once

#include "GeometrySurface.h"
#include "Individual.h"

// Every length is a share of the drawn head's height or width, so that no measure depends on
// the cell the face was drawn in. A part that the face does not draw leaves its measure at
// kNotDrawn (and no limit holds it).
struct FaceMeasures {
  static constexpr double kNotDrawn = 1e9;

  // The drawn head (and chin), pen included, in face-frame units (the cell is 300 wide).
  double headWidth = 0.0;
  double headHeight = 0.0;
  // The left eye (the right one is its mirror). Its white's height, from the upper lid's top
  // to the lower lid's bottom, over its width from corner to corner; kNotDrawn when the eyes
  // are drawn as lines only (face flag 3 is 2 or 3: closed by design).
  double eyeOpening = kNotDrawn;
  // The sharpest turn, in degrees, of one of the eye's lines (lids, crease, line below) at one
  // of the points it is drawn through: spikes and zigzags.
  double eyeLineTurn = 0.0;
  // One eye's width, corner to corner, over the head's width.
  double eyeWidthToHead = 0.0;
  // The brow's lower edge above the eye's top, over the head's height (below zero: the brow
  // lies on the eye).
  double browAboveEye = kNotDrawn;
  // Rows between the nose's lowest line and the mouth's top, over the head's height.
  double noseToLip = kNotDrawn;
  // Rows between the mouth's bottom and the chin's, over the head's height.
  double mouthToChin = kNotDrawn;
  // How the head outline turns where its curves meet, in degrees, down the left side (the
  // right is its mirror): positive bends in, as round heads do; negative bends out (a
  // pinched temple, a cheek or jaw bulging out of the line above it). At the temple (point
  // 166, the crown's curve into the side), the cheek (169), the jaw (171) and the chin (173).
  double templeTurn = 0.0;
  double cheekTurn = 0.0;
  double jawTurn = 0.0;
  double chinTurn = 0.0;
  // Hair drawn over the head hides the join (temple, cheek, jaw, chin): its turn is not seen.
  bool joinUnderHair[4] = {};
  // A head curve whose points do not run one way along its axis is drawn as straight lines
  // through them: the largest turn at one of their corners, either way (0 for curves).
  double polylineCorner = 0.0;
  // Two of the nose's lines cross (a nose drawn as an x).
  bool noseLinesCross = false;
};

// The measures of a face drawn on `drawn`, from its settled record (the absolute points the
// drawing went through).
FaceMeasures MeasureDrawnFace(const FaceFeatures& settled, const GeometrySurface& drawn);

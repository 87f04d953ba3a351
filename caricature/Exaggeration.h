// Caricature by exaggeration: a face moved away from the norm face by a factor, and the
// strongest factor up to a requested one that keeps the face whole.
#pragma once

#include "FaceChecker.h"
#include "Individual.h"
#include "NormFace.h"

// Strengths are whole percent: 100 is the face as bred, 0 the norm face.
inline constexpr int kExaggerationNeutral = 100;
inline constexpr int kExaggerationMin = 0;
inline constexpr int kExaggerationMax = 300;

// Writes to `out` the record with every relative coordinate c of its drawn face points, and with
// hairFollows of its hairline and hair-element positions, replaced by norm + k (c - norm),
// k = percent / 100; flags, undrawn face points and the hair elements' width and axis
// parameters stay. The absolute
// sets are rebuilt from the new relative ones. At 100 `out` is an exact copy of the record.
void Exaggerate(const Individual& record, const NormFace& norm, int percent, bool hairFollows,
                Individual& out);

// Exaggerate, then hands back the bred points of every mutation group whose ordering test the
// move broke: points that coincide by design (a mirrored pair on the midline, a point that
// doubles another for a test) are pulled apart by any factor above 100, so holding the whole
// face to the weakest group would leave almost no caricature (see GiveBackBrokenGroups).
// Above 100 a group whose test holds only by a hair (it fails 50 points stronger) is given back
// too: its points nearly meet along the axis of their curve, which then swings out in loops.
// Returns the number of groups given back, or -1 when a test still fails.
int ExaggerateKeepingOrder(const Individual& record, const NormFace& norm, int percent,
                           bool hairFollows, Individual& out);

struct ExaggerationResult {
  int percent = kExaggerationNeutral;  // the factor used
  bool hairFollows = true;             // whether the hair moved with the face
  int groupsKept = 0;                  // mutation groups left as bred to keep their order
};

// The face at the requested strength (clamped to 0..300), made by ExaggerateKeepingOrder, if it
// is as whole as the bred face, otherwise at the strongest factor between 100 and the requested
// one that is. "As whole" means no mutation-group ordering test fails that holds on the bred
// face and the checker finds no defect that the bred face does not already have (the starting
// faces' proportions are not held against a caricature: going beyond them is the point). The hair
// follows the face where that keeps it whole, and stays as bred where it does not. `out` receives
// the face used; the record is never changed.
ExaggerationResult ExaggerateWhole(const Individual& record, const NormFace& norm,
                                   int requestedPercent, FaceChecker& checker, Individual& out);

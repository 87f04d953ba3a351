// Which points hang on which anchor, and the conversions between the two point sets.
#pragma once

#include "Individual.h"

// Absolute sets -> relative sets (offset from the anchor for grouped points).
void MakeRelative(Individual& record);
// Relative sets -> absolute sets; the exact inverse of MakeRelative.
void ResolveAnchors(Individual& record);

// The anchor of a point, or -1 for a lone point (anchors themselves are lone).
int FaceAnchorOf(int featurePoint);
int HaegiwaAnchorOf(int haegiwaPoint);
int KamiyousoAnchorOf(int kamiyousoEntry);

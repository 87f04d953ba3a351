// Preparation of a record for drawing: completing the face, fitting the hair to it, scaling to
// the drawing size and laying out the renderer's whole-number working points.
#pragma once

#include "FaceRenderer.h"
#include "Individual.h"

// Imposes the face's symmetry and fixed choices on the absolute feature points and the face
// flags, in place.
void CompleteFace(FaceFeatures& face);

// Scales and moves the absolute haegiwa points, and some kamiyouso entries, onto the contour of
// the completed face; may set haegiwa flags 20 and 25.
void FitHairToFace(HairBlock& hair, const FaceFeatures& face);

// Multiplies the absolute points of the two copies by size/300, leaving the parameter
// coordinates of the kamiyouso width and axis entries alone.
void ScaleForDrawing(FaceFeatures& face, HairBlock& hair, int size);

// Fills the 417 working points from the scaled copies: truncated, moved to the truncated centre,
// with mirrored copies of the left half of the face.
void LayoutWorkingPoints(FaceRenderer& renderer, double centreX, double centreY,
                         const FaceFeatures& scaledFace, const HairBlock& scaledHair);

// The renderer's entry: prepares the record, selects the line pen and draws the hair and face
// steps in their fixed back-to-front order.
#include "FaceRenderer.h"

#include "AnchorGroups.h"
#include "DrawingFrame.h"
#include "StepObject.h"

void DrawIndividual(Individual& record, DrawSurface& surface, double centreX, double centreY,
                    int size, int lineWidth) {
  ResolveAnchors(record);
  CompleteFace(record.face);
  FitHairToFace(record.hair, record.face);

  FaceFeatures face = record.face;
  HairBlock hair = record.hair;
  ScaleForDrawing(face, hair, size);

  // A record no document has given colours yet is drawn in the start colours.
  const ColorSet& colors = record.colors != nullptr ? *record.colors : kDefaultColors;
  StepObject linePen(surface, surface.CreatePen(lineWidth, colors[kLineColor]));

  FaceRenderer renderer;
  renderer.samplingStep = record.samplingStep;
  renderer.colors = &colors;
  renderer.DrawFaceParts(surface, centreX, centreY, face, hair);
}

void FaceRenderer::DrawFaceParts(DrawSurface& target, double centreX, double centreY,
                                 const FaceFeatures& face, const HairBlock& hair) {
  surface = &target;
  LayoutWorkingPoints(*this, centreX, centreY, face, hair);

  const int* hf = hair.haegiwa.flags;
  DrawHairlineFill(face, hair);
  FillTopPatch(hair);
  DrawHairElementsBack(hair);
  FillNeck(face);
  FillSidePatches(hair);
  // Haegiwa flag 14 puts the side locks and middle strands behind the face parts (1) or over
  // them; flag 4 does the same for the hair mass.
  if (hf[14] == 1) {
    FillSideLocks(hair);
    DrawHairElementsMiddle(hair);
  }
  if (hf[4] == 1) FillHairMass(hair);

  DrawHeadOutline(face);
  FillEyeWhites(face);
  FillMouthOpening(face);
  DrawIrises(face);
  FillUpperLip(face);
  FillLowerLip(face);
  MaskAboveUpperLids(face);
  MaskBelowLowerLids(face);
  StrokeFaceLines(face);
  DrawBrows(face);

  if (hf[14] != 1) {
    FillSideLocks(hair);
    DrawHairElementsMiddle(hair);
  }
  if (hf[4] != 1) FillHairMass(hair);
  DrawHairElementsFront(hair);
}

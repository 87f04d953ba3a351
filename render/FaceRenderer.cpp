// The renderer's entry: prepares the record, selects the line pen and draws the hair and face
// steps in their fixed back-to-front order.
#include "FaceRenderer.h"

#include "AnchorGroups.h"
#include "DrawingFrame.h"
#include "StepObject.h"
#include "VectorState.h"

void SettleRecord(Individual& record) {
  ResolveAnchors(record);
  CompleteFace(record.face);
  FitHairToFace(record.hair, record.face);
}

void DrawIndividual(Individual& record, DrawSurface& surface, double centreX, double centreY,
                    int size, int lineWidth) {
  ClearUpperVectorHalves();
  SettleRecord(record);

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
  DrawSurface& s = target;
  s.BeginStep(FaceStep::kHairlineFill);
  DrawHairlineFill(face, hair);
  s.BeginStep(FaceStep::kTopPatch);
  FillTopPatch(hair);
  s.BeginStep(FaceStep::kHairBack);
  DrawHairElementsBack(hair);
  s.BeginStep(FaceStep::kNeck);
  FillNeck(face);
  s.BeginStep(FaceStep::kSidePatches);
  FillSidePatches(hair);
  // Haegiwa flag 14 puts the side locks and middle strands behind the face parts (1) or over
  // them; flag 4 does the same for the hair mass.
  const auto drawSideLocks = [&] {
    s.BeginStep(FaceStep::kSideLocks);
    FillSideLocks(hair);
    s.BeginStep(FaceStep::kHairMiddle);
    DrawHairElementsMiddle(hair);
  };
  const auto drawHairMass = [&] {
    s.BeginStep(FaceStep::kHairMass);
    FillHairMass(hair);
  };
  if (hf[14] == 1) drawSideLocks();
  if (hf[4] == 1) drawHairMass();

  s.BeginStep(FaceStep::kHead);
  DrawHeadOutline(face);
  s.BeginStep(FaceStep::kEyeWhites);
  FillEyeWhites(face);
  s.BeginStep(FaceStep::kMouthOpening);
  FillMouthOpening(face);
  s.BeginStep(FaceStep::kIrises);
  DrawIrises(face);
  s.BeginStep(FaceStep::kUpperLip);
  FillUpperLip(face);
  s.BeginStep(FaceStep::kLowerLip);
  FillLowerLip(face);
  s.BeginStep(FaceStep::kMaskAboveLids);
  MaskAboveUpperLids(face);
  s.BeginStep(FaceStep::kMaskBelowLids);
  MaskBelowLowerLids(face);
  s.BeginStep(FaceStep::kEyeLines);
  StrokeFaceLines(face);  // marks its nose, mouth and other lines itself
  s.BeginStep(FaceStep::kBrows);
  DrawBrows(face);

  if (hf[14] != 1) drawSideLocks();
  if (hf[4] != 1) drawHairMass();
  s.BeginStep(FaceStep::kHairFront);
  DrawHairElementsFront(hair);
}

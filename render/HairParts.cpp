// The hairline steps of the renderer: the fill between hairline and face, the top patch, the
// side patches, the side locks and the hair mass, with their contours in flag-chosen styles.
#include "FaceRenderer.h"
#include "StepObject.h"

namespace {

// Builds hair shapes as outlines of numbered points: a step appends curves one after another, has
// FillOutline paint the area in the hair colour, and may then stroke some edges as lines. The two
// contour helpers serve both passes, so an edge stroked with the same points and style follows the
// filled one. A pen held in a StepObject stays selected until released, so the order of fills,
// release and strokes decides which pen draws the lines.
constexpr int h(int j) {
  return FaceRenderer::H(j);
}

}  // namespace

// Style 0 passes all three points as one curve. Style 1 ends one curve at p2 and starts the next
// there, so a corner can form at p2. Other values add nothing.
void FaceRenderer::ThreePointContour(bool stroke, int axis, int p1, int p2, int p3, int style) {
  auto piece = [&](std::initializer_list<int> pts) {
    if (stroke) {
      StrokeCurve(axis, pts);
    } else {
      AppendCurve(axis, pts);
    }
  };
  if (style == 0) {
    piece({p1, p2, p3});
  } else if (style == 1) {
    piece({p1, p2});
    piece({p2, p3});
  }
}

// Neighbouring pieces share their end point, which keeps the contour connected: style 1 breaks
// only at p3, style 2 at p2, p3 and p4. Other values add nothing.
void FaceRenderer::FivePointContour(bool stroke, int axis, int p1, int p2, int p3, int p4, int p5,
                                    int style) {
  auto piece = [&](std::initializer_list<int> pts) {
    if (stroke) {
      StrokeCurve(axis, pts);
    } else {
      AppendCurve(axis, pts);
    }
  };
  if (style == 0) {
    piece({p1, p2, p3, p4, p5});
  } else if (style == 1) {
    piece({p1, p2, p3});
    piece({p3, p4, p5});
  } else if (style == 2) {
    piece({p1, p2});
    piece({p2, p3});
    piece({p3, p4});
    piece({p4, p5});
  }
}

void FaceRenderer::DrawHairlineFill(const FaceFeatures& face, const HairBlock& hair) {
  const int* hf = hair.haegiwa.flags;
  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  if (hf[0] == 1) {
    if (hf[3] == 0) FivePointContour(false, 0, h(5), h(6), h(7), h(8), h(9), hf[1]);
    if (hf[3] == 1) AppendCurve(0, {166, 174, 167, 245, 246});
    if (hf[3] == 0) AppendCurve(1, {h(9), h(4)});
    // The way back runs from 246 to 166; flag 90 chooses one curve or four separate pieces through
    // the same points.
    if (face.flags[90] == 0) AppendCurve(0, {246, 245, 167, 174, 166});
    if (face.flags[90] == 1) {
      AppendCurve(0, {246, 245});
      AppendCurve(0, {245, 167});
      AppendCurve(0, {167, 174});
      AppendCurve(0, {174, 166});
    }
  }
  FillOutline(Color(kHairColor));
}

void FaceRenderer::FillTopPatch(const HairBlock& hair) {
  if (hair.haegiwa.flags[30] != 1) return;
  // Edged with the line pen: this step makes no pen of its own.
  AppendCurve(1, {h(40), h(41), h(42)});
  AppendCurve(0, {h(42), h(46), h(47)});
  AppendCurve(0, {h(47), h(48), h(45)});
  // The curves end at h43, not at the start h40; closing that side is left to FillOutline.
  AppendCurve(1, {h(45), h(44), h(43)});
  FillOutline(Color(kHairColor));
}

void FaceRenderer::FillSidePatches(const HairBlock& hair) {
  if (hair.haegiwa.flags[25] != 1) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  AppendCurve(1, {h(24), h(25), h(26)});
  AppendCurve(0, {h(26), h(29)});
  AppendCurve(1, {h(29), h(28), h(27)});
  FillOutline(Color(kHairColor));
  AppendCurve(1, {h(30), h(31), h(32)});
  AppendCurve(0, {h(32), h(35)});
  AppendCurve(1, {h(35), h(34), h(33)});
  FillOutline(Color(kHairColor));
  // Selects the earlier pen again, so that the strokes below use it instead of the hair pen.
  pen.Release();

  // The edges that meet the head (h27-h24, h33-h30) stay without a line.
  StrokeCurve(1, {h(27), h(28), h(29)});
  StrokeCurve(0, {h(29), h(26)});
  StrokeCurve(1, {h(24), h(25), h(26)});
  StrokeCurve(1, {h(30), h(31), h(32)});
  StrokeCurve(0, {h(32), h(35)});
  StrokeCurve(1, {h(33), h(34), h(35)});
}

void FaceRenderer::FillSideLocks(const HairBlock& hair) {
  const int* hf = hair.haegiwa.flags;
  if (hf[10] != 1) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  if (hf[13] == 0) ThreePointContour(false, 1, h(5), h(12), h(13), hf[11]);
  if (hf[13] == 1) AppendCurve(1, {166, 168, 169});
  // With hf[13] at 1 this link is left out, and the next curve starts at h11 straight after 169.
  if (hf[13] == 0) AppendCurve(0, {h(13), h(11)});
  ThreePointContour(false, 1, h(11), h(10), h(0), hf[12]);
  FillOutline(Color(kHairColor));

  if (hf[13] == 0) ThreePointContour(false, 1, h(9), h(16), h(17), hf[11]);
  if (hf[13] == 1) AppendCurve(1, {246, 247, 248});
  if (hf[13] == 0) AppendCurve(0, {h(17), h(15)});
  ThreePointContour(false, 1, h(15), h(14), h(4), hf[12]);
  FillOutline(Color(kHairColor));
  pen.Release();

  // Only the inner edges get a line.
  if (hf[13] == 0 && hf[11] == 0) {
    StrokeCurve(1, {h(5), h(12), h(13)});
    StrokeCurve(1, {h(9), h(16), h(17)});
  }
  if (hf[13] == 0 && hf[11] == 1) {
    StrokeCurve(1, {h(5), h(12)});
    StrokeCurve(1, {h(12), h(13)});
    StrokeCurve(1, {h(9), h(16)});
    StrokeCurve(1, {h(16), h(17)});
  }
  if (hf[13] == 1) {
    StrokeCurve(1, {166, 168, 169});
    StrokeCurve(1, {246, 247, 248});
  }
}

void FaceRenderer::FillHairMass(const HairBlock& hair) {
  const int* hf = hair.haegiwa.flags;
  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  if (hf[0] == 1) {
    if (hf[3] == 0) FivePointContour(false, 0, h(5), h(6), h(7), h(8), h(9), hf[1]);
    if (hf[3] == 1) AppendCurve(0, {166, 174, 167, 245, 246});
    if (hf[3] == 0) AppendCurve(1, {h(9), h(4)});
    // Runs from h4 back to h0, against the direction of the hairline, so that the outline goes
    // round the mass.
    FivePointContour(false, 0, h(4), h(3), h(2), h(1), h(0), hf[2]);
  }
  FillOutline(Color(kHairColor));
  pen.Release();

  // The inner edge only; the outer contour h4..h0 stays without a line.
  if (hf[0] == 1) {
    if (hf[3] == 0) FivePointContour(true, 0, h(5), h(6), h(7), h(8), h(9), hf[1]);
    if (hf[3] == 1) StrokeCurve(0, {166, 174, 167, 245, 246});
  }
}

// The hair elements of the renderer: tapered strands, discs and the crown block, and the three
// steps that draw them behind the face, between its layers and in front of everything.
#include "FaceRenderer.h"
#include "StepObject.h"
#include "Truncate.h"

namespace {

constexpr int h(int j) {
  return FaceRenderer::H(j);
}
constexpr int k(int j) {
  return FaceRenderer::K(j);
}

// A back slot: enable flag, shape flag (0 strand, 1 disc), four control points, width entry and
// axis entry (kamiyouso numbers).
struct ElementSlot {
  int enableFlag;
  int shapeFlag;
  int p1, p2, p3, p4;
  int widthEntry;
  int axisEntry;
};
constexpr ElementSlot kBackSlots[] = {
    {12, 13, 51, 52, 53, 54, 55, 56}, {15, 16, 60, 61, 62, 63, 68, 69},
    {17, 18, 64, 65, 66, 67, 68, 69}, {22, 23, 80, 81, 82, 83, 88, 89},
    {24, 25, 84, 85, 86, 87, 88, 89},
};

}  // namespace

void FaceRenderer::DrawHairElementsBack(const HairBlock& hair) {
  const int* kf = hair.kamiyouso.flags;
  for (const ElementSlot& s : kBackSlots) {
    if (kf[s.enableFlag] != 1) continue;
    if (kf[s.shapeFlag] == 0) {
      DrawEntryStrand(k(s.p1), k(s.p2), k(s.p3), k(s.p4), k(s.widthEntry), k(s.axisEntry));
    }
    if (kf[s.shapeFlag] == 1) DrawHairDisc(k(s.p1), k(s.widthEntry));
  }
}

void FaceRenderer::DrawHairElementsMiddle(const HairBlock& hair) {
  const int* kf = hair.kamiyouso.flags;
  if (kf[7] == 1) DrawEntryStrand(k(31), k(32), k(33), k(34), k(39), k(40));
  if (kf[8] == 1) DrawEntryStrand(k(35), k(36), k(37), k(38), k(39), k(40));
}

void FaceRenderer::DrawHairElementsFront(const HairBlock& hair) {
  const int* kf = hair.kamiyouso.flags;
  if (kf[0] == 1) FillCrownBlock(hair);
  if (kf[2] == 1) DrawEntryStrand(k(11), k(12), k(13), k(14), k(19), k(20));
  if (kf[3] == 1) DrawEntryStrand(k(15), k(16), k(17), k(18), k(19), k(20));
  if (kf[1] == 1) DrawThreePointStrand(k(5), k(6), k(7), k(8));
}

void FaceRenderer::FillCrownBlock(const HairBlock& hair) {
  const int* hf = hair.haegiwa.flags;
  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  if (!(hf[0] == 1 && hf[4] == 0 && hf[10] == 1 && hf[14] == 0)) return;

  const double cutY = W(k(0)).y;
  // The side contour from h11 up to h0; a style that gives no contour gives no crown block.
  ThreePointContour(false, 1, h(11), h(10), h(0), hf[12]);
  int kept = outlineCount;
  if (kept <= 0) return;

  // Drop the points below the cut, keeping the last one before the contour rises above it; a
  // contour that never rises above it is kept whole.
  int first = 0;
  for (int i = 0; i + 1 < kept; ++i) {
    if (outline[i + 1].y < cutY) {
      first = i;
      break;
    }
  }
  kept -= first;
  for (int i = 0; i < kept; ++i) outline[i] = outline[first + i];
  outlineCount = kept;

  const IntPoint start = outline[0];
  const double mirrorX = W(h(2)).x;
  const Point mirroredStart{2 * mirrorX - start.x, static_cast<double>(start.y)};

  FivePointContour(false, 0, h(0), h(1), h(2), h(3), h(4), hf[2]);
  for (int i = kept - 1; i >= 0; --i) {
    AppendOutlinePoint(Truncate(2 * mirrorX - outline[i].x), outline[i].y);
  }

  // Lower edge: from the mirrored end through k1 back to the start of the side.
  controlX[0] = start.x;
  controlY[0] = start.y;
  controlX[1] = W(k(1)).x;
  controlY[1] = W(k(1)).y;
  controlX[2] = mirroredStart.x;
  controlY[2] = mirroredStart.y;
  controlCount = 3;
  SampleCurve(0);
  AppendSamples(true);
  FillOutline(Color(kHairColor));
}

void FaceRenderer::DrawHairDisc(int centre, int widthEntry) {
  StepObject brush(*surface, surface->CreateSolidBrush(Color(kHairColor)));
  DrawDisc(W(centre).x, W(centre).y, W(widthEntry).x);
}

void FaceRenderer::DrawEntryStrand(int p1, int p2, int p3, int p4, int widthEntry, int axisEntry) {
  const Point controls[4] = {W(p1), W(p2), W(p3), W(p4)};
  DrawStrand(Truncate(W(axisEntry).x), Truncate(W(axisEntry).y), controls, 4, W(widthEntry).x,
             W(widthEntry).y);
}

void FaceRenderer::DrawThreePointStrand(int p1, int p2, int p3, int widthEntry) {
  const Point controls[3] = {W(p1), W(p2), W(p3)};
  DrawStrand(1, 0, controls, 3, W(widthEntry).x, W(widthEntry).y);
}

void FaceRenderer::SampleStrandEdge(int axis, bool mirrored, const Point* controls,
                                    const double* offsets, int count, double sign) {
  for (int i = 0; i < count; ++i) {
    double x = controls[i].x;
    double y = controls[i].y;
    if (axis == 0) {
      if (mirrored) x = -x;
      y += sign * offsets[i];
    } else {
      if (mirrored) y = -y;
      x += sign * offsets[i];
    }
    controlX[i] = x;
    controlY[i] = y;
  }
  controlCount = count;
  SampleCurve(axis);
}

void FaceRenderer::DrawStrand(int axis, int mode, const Point* controls, int count, double width,
                              double taper) {
  if (axis != 1) axis = 0;
  if (mode != 1) mode = 0;
  if (controls == nullptr || count < 2 || count > kMaxControlPoints) return;

  double A = taper;
  if (!(A >= 0 && A < 1)) A = 0;  // also NaN
  if (mode == 0 && A > 0.5) A = 0;

  auto along = [axis](const Point& p) { return axis == 0 ? p.x : p.y; };
  const double firstU = along(controls[0]);
  const double lastU = along(controls[count - 1]);
  // No direction along the axis: the taper would divide by zero, so there is no strand.
  if (!(firstU < lastU) && !(firstU > lastU)) return;
  const bool mirrored = !(firstU < lastU);

  const double u0 = mirrored ? -firstU : firstU;
  const double u1 = mirrored ? -lastU : lastU;
  double offsets[kMaxControlPoints] = {};
  for (int i = 0; i < count; ++i) {
    const double u = mirrored ? -along(controls[i]) : along(controls[i]);
    const double t = (u - u0) / (u1 - u0);
    double v;
    if (t < A && mode == 0) {
      v = width * (t + 1 - 2 * A) / (1 - A);
    } else if (t < A && mode == 1 && A > 0) {
      v = width * t / A;
    } else {
      v = width * (t - 1) / (A - 1);
    }
    offsets[i] = v;
  }

  // Device position of sample i, the mirrored coordinate turned back before truncation.
  auto sampleAt = [&](int i) {
    double x = sampleX[i];
    double y = sampleY[i];
    if (mirrored) {
      if (axis == 0) {
        x = -x;
      } else {
        y = -y;
      }
    }
    return IntPoint{Truncate(x), Truncate(y)};
  };
  auto segments = [&] {
    const int s = sampleSegmentCount;
    return s < 0 ? 0 : (s > kMaxSamples - 1 ? kMaxSamples - 1 : s);
  };

  StepObject pen(*surface, surface->CreatePen(1, Color(kHairColor)));
  SampleStrandEdge(axis, mirrored, controls, offsets, count, 1.0);
  for (int i = 0, s = segments(); i <= s; ++i) {
    const IntPoint p = sampleAt(i);
    AppendOutlinePoint(p.x, p.y);
  }
  SampleStrandEdge(axis, mirrored, controls, offsets, count, -1.0);
  for (int i = segments(); i >= 0; --i) {
    const IntPoint p = sampleAt(i);
    AppendOutlinePoint(p.x, p.y);
  }
  FillOutline(Color(kHairColor));
  pen.Release();

  // Both long edges get a line; the ends stay open.
  for (double sign : {1.0, -1.0}) {
    SampleStrandEdge(axis, mirrored, controls, offsets, count, sign);
    for (int i = 0, s = segments(); i < s; ++i) {
      const IntPoint from = sampleAt(i);
      const IntPoint to = sampleAt(i + 1);
      surface->MoveTo(from.x, from.y);
      surface->LineTo(to.x, to.y);
    }
  }
}

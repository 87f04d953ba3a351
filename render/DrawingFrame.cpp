// Face completion, hair fitting, drawing scale and working point layout.
#include "DrawingFrame.h"

#include "Truncate.h"

namespace {

Point Mirror(const Point& p) {
  return Point{-p.x, p.y};
}

// A quotient whose divisor is 0 counts as 0: a degenerate hairline then stays where it is
// instead of flying off.
double FractionOrZero(double numerator, double divisor) {
  return divisor == 0.0 ? 0.0 : numerator / divisor;
}

}  // namespace

void CompleteFace(FaceFeatures& face) {
  Point* P = face.absolute;
  int* f = face.flags;

  // Points on the midline.
  for (int k : {57, 58, 65, 72, 77, 81, 92, 95, 122, 148, 150, 154, 167}) P[k].x = 0.0;

  // Choices the drawing no longer varies.
  for (int k : {8,  9,  10, 15, 19, 22, 23, 29, 31, 33, 38, 43, 53, 54, 55, 56,
                57, 58, 60, 63, 67, 68, 69, 71, 72, 73, 78, 80, 83, 87, 90, 91}) {
    f[k] = 0;
  }
  for (int k : {16, 30, 32, 70, 82}) f[k] = 1;
  f[92] = 3;

  if (f[2] == 2) {
    P[8] = P[4];
    P[6] = P[1];
  }
  P[52] = P[55];

  // The right half of the mouth mirrors the left.
  P[64] = Mirror(P[66]);
  P[63] = Mirror(P[67]);
  P[62] = Mirror(P[68]);
  P[61] = Mirror(P[69]);
  P[71] = Mirror(P[73]);
  P[70] = Mirror(P[74]);
  P[76] = Mirror(P[78]);
  P[75] = Mirror(P[79]);
  P[80] = Mirror(P[82]);

  // Mouth-line styles 1 and 2 fix the lip-top and open-mouth styles. They are fixed before
  // those styles shape the mouth: a drawing that read the old values and fixed them only
  // afterwards would differ from every later drawing of the same record.
  if (f[45] == 1 || f[45] == 2) {
    f[42] = f[45] == 1 ? 0 : 1;
    f[44] = 0;
  }

  switch (f[42]) {
    case 0:
      P[68] = P[79];
      P[62] = Mirror(P[79]);
      break;
    case 1:
      P[79] = P[68];
      P[75] = Mirror(P[68]);
      break;
    case 2:
      P[67] = P[78];
      P[63] = Mirror(P[78]);
      break;
    default:
      break;
  }
  switch (f[44]) {
    case 0:
      P[82] = P[78];
      P[80] = Mirror(P[78]);
      break;
    case 1:
      P[82] = P[79];
      P[80] = Mirror(P[79]);
      break;
    default:
      break;
  }
  switch (f[45]) {
    case 1:
      P[69] = P[79];
      P[68] = P[79];
      P[61] = Mirror(P[79]);
      P[62] = Mirror(P[79]);
      P[82] = P[78];
      P[80] = Mirror(P[78]);
      break;
    case 2:
      P[79] = P[68];
      P[75] = Mirror(P[68]);
      P[82] = P[78];
      P[80] = Mirror(P[78]);
      break;
    default:
      break;
  }

  P[101] = Mirror(P[98]);
  P[102] = Mirror(P[99]);
  P[103] = Mirror(P[100]);
  P[107] = Mirror(P[104]);
  P[108] = Mirror(P[105]);
  P[109] = Mirror(P[106]);
  P[117] = Mirror(P[114]);
  P[118] = Mirror(P[115]);
  P[119] = Mirror(P[116]);

  if (f[62] == 3) {
    P[121].x = 0.0;
    P[120].x = 0.0;
  }

  P[131] = Mirror(P[127]);
  P[132] = Mirror(P[128]);
  P[133] = Mirror(P[129]);
  P[134] = Mirror(P[130]);
  P[138] = Mirror(P[135]);
  P[139] = Mirror(P[136]);
  P[140] = Mirror(P[137]);

  P[173] = P[152];
}

void FitHairToFace(HairBlock& hair, const FaceFeatures& face) {
  Point* H = hair.haegiwa.absolute;
  int* hf = hair.haegiwa.flags;
  Point* K = hair.kamiyouso.absolute;
  const Point* F = face.absolute;

  H[47].x = 0.0;
  H[7].x = 0.0;
  H[2].x = 0.0;

  // Scale the hairline so that its anchor gets the width of the face contour there; a hairline
  // anchored on the midline cannot be scaled that way and keeps its size.
  const double s = H[0].x == 0.0 ? 1.0 : F[166].x / H[0].x;
  for (int j = 0; j < kHaegiwaPointCount; ++j) {
    H[j].x *= s;
    H[j].y *= s;
  }

  {
    const double dx = F[166].x - H[0].x;
    const double dy = F[166].y - H[0].y;
    for (int j = 0; j <= 23; ++j) {
      H[j].x += dx;
      H[j].y += dy;
    }
  }

  if (F[167].y <= H[7].y && hf[4] == 0) {
    const double d = F[167].y - H[7].y - 2;
    H[5].y += d;
    H[6].y += d;
    H[7].y += d;
  }

  if (F[167].y >= H[2].y) {
    H[1] = Point{F[174].x, F[174].y + 1};
    H[2] = Point{F[167].x, F[167].y + 1};
  }

  // Side locks: the outer end goes to the cheek point 169, the rest follows in proportion.
  H[13].y = H[11].y;
  const double a = F[169].x - H[11].x;
  const double b = F[169].y - H[11].y;
  H[10].x += FractionOrZero(a * (H[10].y - F[166].y), H[11].y - F[166].y);
  H[10].y = F[168].y;
  H[11] = F[169];
  {
    const double n = H[12].y - H[5].y;
    const double d = H[13].y - H[5].y;
    H[12].x += FractionOrZero(a * n, d);
    H[12].y += FractionOrZero(b * n, d);
  }
  H[13].x += a;
  H[13].y += b;

  if (H[10].x <= F[168].x) H[10].x = F[168].x + 2;
  if (H[11].x <= H[13].x) H[13].x = H[11].x + 2;

  // Side patches hang from the cheek point.
  H[27].y = H[24].y;
  const double patchDx = F[169].x - H[24].x;
  const double patchDy = F[169].y - H[24].y;
  for (int j = 24; j <= 39; ++j) {
    H[j].x += patchDx;
    H[j].y += patchDy;
  }
  if (H[27].x < H[13].x) H[27].x = H[13].x;

  double e;
  switch (hf[13]) {
    case 0:
      e = H[13].y - H[40].y;
      break;
    case 1:
      e = F[169].y - H[40].y;
      break;
    default:
      e = patchDy;
      break;
  }
  for (int j = 40; j <= 56; ++j) H[j].y += e;
  if (H[40].x < H[13].x) H[40].x = H[13].x + 1;

  if (hf[10] != hf[0]) hf[20] = 1;
  if (hf[10] == 0 || hf[13] == 1) hf[25] = 0;

  if (hf[3] == 1) {
    H[5] = F[166];
    H[6] = F[174];
    H[7] = F[167];
  }
  if (hf[13] == 1) {
    H[5] = F[166];
    H[12] = F[168];
    H[13] = F[169];
  }

  // Right half of the hairline.
  H[3] = Mirror(H[1]);
  H[4] = Mirror(H[0]);
  H[8] = Mirror(H[6]);
  H[9] = Mirror(H[5]);
  H[14] = Mirror(H[10]);
  H[15] = Mirror(H[11]);
  H[16] = Mirror(H[12]);
  H[17] = Mirror(H[13]);
  for (int j = 0; j < 6; ++j) H[30 + j] = Mirror(H[24 + j]);
  H[43] = Mirror(H[40]);
  H[44] = Mirror(H[41]);
  H[45] = Mirror(H[42]);
  H[48] = Mirror(H[46]);

  H[47].x = 0.0;
  H[7].x = 0.0;
  H[2].x = 0.0;
  K[1].x = 0.0;

  // The crown block's lower edge stays below the hairline top; its cut height within the lock.
  if (K[1].y < H[2].y) K[1].y = H[2].y + 2;
  if (K[0].y < H[0].y) K[0].y = H[0].y + 2;
  if (K[0].y > H[11].y) K[0].y = H[11].y - 2;

  K[2] = Mirror(K[0]);
  for (int j = 0; j < 4; ++j) {
    K[15 + j] = Mirror(K[11 + j]);
    K[35 + j] = Mirror(K[31 + j]);
    K[64 + j] = Mirror(K[60 + j]);
    K[84 + j] = Mirror(K[80 + j]);
  }
}

void ScaleForDrawing(FaceFeatures& face, HairBlock& hair, int size) {
  const double f = size * 0.0033333333333333335;
  for (Point& p : face.absolute) {
    p.x *= f;
    p.y *= f;
  }
  for (Point& p : hair.haegiwa.absolute) {
    p.x *= f;
    p.y *= f;
  }
  for (int j = 0; j < kKamiyousoPointCount; ++j) {
    if (IsAxisEntry(j)) continue;
    Point& p = hair.kamiyouso.absolute[j];
    p.x *= f;
    if (!IsWidthEntry(j)) p.y *= f;
  }
}

namespace {

// Working points that mirror a feature point of the left half: {first working point, first
// feature point, count}.
struct MirrorRun {
  int workingPoint;
  int featurePoint;
  int count;
};
constexpr MirrorRun kMirrorRuns[] = {
    {178, 0, 24},  {202, 28, 7},  {209, 42, 15}, {224, 91, 1},  {225, 35, 4},
    {229, 93, 2},  {231, 120, 2}, {233, 147, 1}, {234, 149, 1}, {235, 151, 3},
    {238, 158, 7}, {245, 174, 1}, {246, 166, 1}, {247, 168, 6},
};

}  // namespace

void LayoutWorkingPoints(FaceRenderer& renderer, double centreX, double centreY,
                         const FaceFeatures& scaledFace, const HairBlock& scaledHair) {
  Point* w = renderer.points;
  // Held as doubles so that adding the centre to a saturated coordinate cannot overflow.
  const double cx = Truncate(centreX);
  const double cy = Truncate(centreY);

  for (int k = 0; k < kFacePointCount; ++k) {
    const Point& p = scaledFace.absolute[k];
    w[k] = Point{static_cast<double>(Truncate(p.x)), static_cast<double>(Truncate(p.y))};
  }
  for (const MirrorRun& run : kMirrorRuns) {
    for (int i = 0; i < run.count; ++i) {
      const Point& p = scaledFace.absolute[run.featurePoint + i];
      w[run.workingPoint + i] =
          Point{-static_cast<double>(Truncate(p.x)), static_cast<double>(Truncate(p.y))};
    }
  }
  for (int j = 0; j < kHaegiwaPointCount; ++j) {
    const Point& p = scaledHair.haegiwa.absolute[j];
    w[FaceRenderer::H(j)] =
        Point{static_cast<double>(Truncate(p.x)), static_cast<double>(Truncate(p.y))};
  }
  for (int j = 0; j < kKamiyousoPointCount; ++j) {
    const Point& p = scaledHair.kamiyouso.absolute[j];
    w[FaceRenderer::K(j)] = Point{static_cast<double>(Truncate(p.x)),
                                  IsWidthEntry(j) ? p.y : static_cast<double>(Truncate(p.y))};
  }

  // Sizes (24, 96) and the parameter entries stay where they are.
  for (int k = 0; k <= 252; ++k) {
    if (k == 24 || k == 96) continue;
    w[k].x += cx;
    w[k].y += cy;
  }
  for (int k = FaceRenderer::H(0); k <= FaceRenderer::H(kHaegiwaPointCount - 1); ++k) {
    w[k].x += cx;
    w[k].y += cy;
  }
  for (int j = 0; j < kKamiyousoPointCount; ++j) {
    if (IsWidthEntry(j) || IsAxisEntry(j)) continue;
    w[FaceRenderer::K(j)].x += cx;
    w[FaceRenderer::K(j)].y += cy;
  }
}

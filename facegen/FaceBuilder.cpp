// Where each face parameter puts the feature points, hairline points and flags.
//
// Everything is built on the left half (x < 0) and mirrored where the record keeps mirror
// points. All points are rounded to whole numbers so that the written files load back
// exactly and the ordering rules of breeding see clean comparisons.
#include "FaceBuilder.h"

#include <algorithm>
#include <cmath>

#include "NaturalSpline.h"

namespace {

double Round(double v) {
  return static_cast<double>(std::lround(v));
}

Point At(double x, double y) {
  return Point{Round(x), Round(y)};
}
Point Mirror(Point p) {
  return Point{-p.x, p.y};
}
Point Offset(Point anchor, double dx, double dy) {
  return At(anchor.x + dx, anchor.y + dy);
}
int Flag(double v) {
  return static_cast<int>(std::lround(v));
}

// How far a test-only value lies beyond what its breeding rule allows: two moves of at most 4
// units close 8 of it, and the bred children of different faces mix these values, so a wide
// margin keeps the rule from ever holding. A drawn point placed to hold a group lies beyond its
// rule by kHeldDrawnBy, twice what two moves of 2 close, so that it still looks its part.
constexpr double kHeldBy = 30;
constexpr double kHeldDrawnBy = 8;

struct FaceBuild {
  const FaceDescription& d;
  Point* p;  // absolute feature points
  int* f;    // face flags
  double v(FaceParameter k) const { return d[k]; }
};

// Highest point (smallest y) of the head's top curve 166-174-167-mirror as the renderer draws
// it: a natural spline along x.
double TopCurvePeak(Point temple, Point crown) {
  const double t[5] = {temple.x, crown.x, 0, -crown.x, -temple.x};
  const double v[5] = {temple.y, crown.y, -105, crown.y, temple.y};
  double sampleT[201], sampleV[201];
  SampleNaturalSpline(t, v, 5, 200, sampleT, sampleV);
  double peak = v[2];
  for (double y : sampleV) peak = std::min(peak, y);
  return peak;
}

void BuildHead(FaceBuild& b) {
  Point* p = b.p;
  const double temple = b.v(k_temple), cheek = b.v(k_cheek), jaw = b.v(k_jaw), chin = b.v(k_chin);
  const double templeY = b.v(k_temple_y), cheekY = b.v(k_cheek_y), jawY = b.v(k_jaw_y);
  const double chinY = b.v(k_chin_y);
  p[166] = At(-temple, templeY);
  p[167] = At(0, -105);
  // The crown point as high as it can go with the top still one smooth bump (a higher one
  // makes the curve rise beside the midline and dip at 167), then crown_margin lower so that
  // bred children keep that shape while the point mutates.
  Point crown = At(-b.v(k_crown) * temple, -104);
  while (crown.y < 0 && TopCurvePeak(p[166], crown) < -105.5) crown.y += 1;
  crown.y += b.v(k_crown_margin);
  p[174] = crown;
  p[168] = At(-b.v(k_head_width), 0.45 * templeY + 0.55 * cheekY);
  p[169] = At(-cheek, cheekY);
  p[170] = At(-(cheek + (jaw - cheek) * b.v(k_jaw_round)), (cheekY + jawY) / 2);
  p[171] = At(-jaw, jawY);
  const double jowl = chin + (jaw - chin) * b.v(k_jowl_round);
  p[172] = At(-jowl, (jawY + chinY) / 2 + (chinY - jawY) * 0.11);
  p[152] = At(-chin, chinY);
  // The drawing puts 167 on the midline and draws 173 as 152, so their stored x only feeds
  // breeding's rules "174 left of 167" and "172 left of 173". Stored where no try of a group
  // can meet its rule, the crown (166, 167, 174) and the jaw (170-173) keep their places in
  // every bred child: an outline whose points random-walk dents within a few generations, and
  // these two can't walk. The cheeks (168, 169) and the chin still move.
  p[167].x = p[174].x - kHeldBy;
  p[173] = At(p[172].x - kHeldBy, p[152].y);
  p[153] = At(-b.v(k_chin_point), chinY + (105 - chinY) * 0.75);
  p[154] = At(0, 105);
  // Start of the short chin creases: inside the jaw line, level with the jowl point, and far
  // enough in from 152 that the chin's rule "151 not inward of 152" never holds. With its
  // anchor 154 held as well (148 in BuildLines), the chin keeps its shape and place in every
  // bred child, like the jaw it closes: a chin that drifts while the jaw stays dents the head.
  p[151] = At(p[152].x + kHeldDrawnBy, p[172].y);
}

void BuildNeck(FaceBuild& b) {
  Point* p = b.p;
  const double cheek = b.v(k_cheek), neck = b.v(k_neck), margin = b.v(k_shoulder_margin);
  const double sy = b.v(k_shoulder_y);
  const double bottom = b.v(k_neck_bottom);
  // The shoulder line is one straight line from 158, hidden behind the chin, to the shoulder
  // corner 159. Breeding keeps 159 outside the cheek and 164 outside point 170; a wide margin
  // keeps those rules from pushing the shoulders outward as the face drifts. 158 stays well
  // off the midline, where the two shoulder lines would cross.
  const double x159 = cheek + margin;
  const double shoulder = x159 + b.v(k_shoulder);
  p[159] = At(-x159, sy);
  p[158] = At(-std::max(20.0, neck), b.v(k_chin_y) - 6);
  // Below the corner the shoulder side bulges out a little and comes back in to the bottom
  // corner 163, from which the bottom edge runs in to 164. With the bulge's outermost point on
  // the anchor 161 and the bottom corners well apart, the outline keeps clear of itself while
  // breeding moves the points.
  const double span = bottom - sy;
  const double dx = shoulder - x159;
  p[160] = At(-(x159 + 0.45 * dx), sy + span * 0.17);
  p[161] = At(-shoulder, sy + span * 0.39);
  p[162] = At(-(x159 + 0.67 * dx), sy + span * 0.56);
  p[163] = At(-x159, bottom - 1);
  // The bottom edge runs straight in from 163 past 164, so 164 can sit anywhere along it. It
  // sits well inward of point 170, where the rule "164 outside 170" never holds: that rule's
  // group moves only the anchor 161, which so keeps its place in every bred child, and the
  // shoulders don't wander out of the cell.
  p[164] = At(p[170].x + kHeldBy + 10, bottom);
}

void BuildEyes(FaceBuild& b) {
  Point* p = b.p;
  const double ex = b.v(k_eye_x), ey = b.v(k_eye_y), ew = b.v(k_eye_width);
  const double up = b.v(k_eye_open), low = b.v(k_eye_lower), tilt = b.v(k_eye_tilt);
  const double yIn = b.v(k_eye_corner_y), yOut = yIn - tilt;
  const double crease = b.v(k_crease_gap), under = b.v(k_under_gap);
  const Point c = At(-ex, ey);
  // dx > 0 is towards the midline (the inner corner), dy > 0 is downward.
  auto e = [&](double dx, double dy) { return Offset(c, dx, dy); };
  // Every line of the eye keeps its points well apart along the eye and keeps its distance
  // from the next line: bred children move each point a little, and lines drawn close
  // together soon cross.
  p[9] = c;
  // The lid runs on past the corners (drawn by some lid styles); further on the outer side,
  // where nothing else needs the room.
  const double reachIn = 6, reachOut = std::max(8.0, 0.6 * ew);
  p[0] = e(ew + reachIn, yIn + 2);
  p[1] = e(ew, yIn);
  p[2] = e(0.36 * ew, -up);
  p[3] = e(-0.36 * ew, -up - 0.25 * tilt);
  p[4] = e(-ew, yOut);
  p[5] = e(-ew - reachOut, yOut + 2);
  // The lower lid is shorter than the upper one, so the two meet the corners apart.
  if (b.v(k_eye_smile) != 0) {
    // Bent upward under the upper lid: closed, smiling eyes.
    p[6] = e(0.62 * ew, yIn + 3);
    p[7] = e(0, yIn + 3 - low);
    p[8] = e(-0.62 * ew, yOut + 3);
  } else {
    p[6] = e(0.62 * ew, yIn + 0.75 * (low - yIn));
    p[7] = e(0, low);
    p[8] = e(-0.62 * ew, yOut + 0.75 * (low - yOut));
  }
  p[10] = e(ew + 1, yIn - crease);
  p[11] = e(0.36 * ew, -up - crease);
  p[12] = e(-0.36 * ew, -up - crease - 0.25 * tilt);
  p[13] = e(-ew - 1, yOut - crease);
  p[14] = e(0.75 * ew, low + 0.6 * under);
  p[15] = e(0.25 * ew, low + under);
  p[16] = e(-0.35 * ew, low + under);
  p[17] = e(-0.85 * ew, low + 0.5 * under);
  // A flick from the outer corner, pointing out between the crease and the lid's end, and
  // two wrinkle lines fanning out beyond the lid's end.
  p[18] = e(-ew - 5, yOut - 6);
  p[19] = e(-ew - 12, yOut - 10);
  p[20] = e(-ew - reachOut - 3, yOut + 1);
  p[21] = e(-ew - reachOut - 9, yOut);
  p[22] = e(-ew - reachOut - 1, yOut + 9);
  p[23] = e(-ew - reachOut - 6, yOut + 13);
  p[24] = At(b.v(k_iris), 0);
  if (b.v(k_iris) != std::floor(b.v(k_iris))) p[24].x = b.v(k_iris);  // halves are allowed
}

void BuildBrows(FaceBuild& b) {
  Point* p = b.p;
  const double len = b.v(k_brow_length), thick = b.v(k_brow_thick);
  const double arch = b.v(k_brow_arch), tilt = b.v(k_brow_tilt);
  const Point a = At(-b.v(k_brow_x), b.v(k_eye_y) - b.v(k_brow_height));
  auto r = [&](double dx, double dy) { return Offset(a, dx, dy); };
  p[28] = a;
  p[29] = r(-0.3 * len, -0.8 * arch - 0.3 * tilt);
  p[30] = r(-0.65 * len, -arch - 0.65 * tilt);
  p[31] = r(-len, -tilt);
  // The lower edge keeps the brow's thickness out to its outer end.
  p[32] = r(0, thick);
  p[33] = r(-0.5 * len, -0.9 * arch - 0.5 * tilt + thick);
  p[34] = r(-(len - 5), -0.9 * tilt + 0.9 * thick);
  // Short frown lines between the brows, near the brows' inner ends: breeding keeps them left
  // of the midline, which would otherwise push the brows apart.
  const double fx = 0.1 * b.v(k_brow_x);
  p[35] = r(fx - 1, 2);
  p[36] = r(fx, 5);
  p[37] = r(fx, 8);
  p[38] = r(fx - 1, 11);
}

void BuildNose(FaceBuild& b) {
  Point* p = b.p;
  const double w = b.v(k_nose_width), len = b.v(k_nose_length), bridge = b.v(k_nose_bridge);
  const double bottom = b.v(k_nose_bottom);
  const Point a = At(0, b.v(k_nose_y));
  auto r = [&](double dx, double dy) { return Offset(a, dx, dy); };
  p[58] = a;
  // 42-45 are never drawn; they follow the bridge. 42 lies far above the forehead lines, where
  // their rule "42 below 92" never holds, so the forehead lines keep their place in every bred
  // child instead of being pushed up whenever the nose drifts up.
  const double top = std::max(len + 4, 8.0);
  p[42] = At(-(bridge - 1), -140);
  p[43] = r(-bridge, -0.7 * top);
  p[44] = r(-(bridge + 1), -0.4 * top);
  p[45] = r(-(bridge + 2), -0.15 * top);
  p[46] = r(-0.78 * bridge, -len);
  p[47] = r(-bridge, -0.6 * len);
  p[48] = r(-bridge, -0.23 * len);
  p[49] = r(-0.73 * w, -bottom);
  p[50] = r(-w, 0);
  p[51] = r(-0.87 * w, 0.83 * bottom);
  p[55] = r(-0.6 * w, 0.5 * bottom);
  p[53] = r(-0.93 * w, 0.83 * bottom);
  p[54] = r(-0.87 * w, 1.5 * bottom);
  // The drawing puts 52 on 55; stored below 53, it breaks the rule "52 above 53" of its own
  // group, so the flare line 52-54 and the nostril corner 53 keep their shape in every bred
  // child instead of stretching downward towards the mouth.
  p[52] = At(p[55].x, p[53].y + kHeldDrawnBy);
  p[56] = r(-0.33 * w, 0.83 * bottom);
  p[57] = r(0, bottom);
}

void BuildMouth(FaceBuild& b) {
  Point* p = b.p;
  const double w = b.v(k_mouth_width), top = b.v(k_lip_top), bow = b.v(k_lip_bow);
  const double bottom = b.v(k_lip_bottom), smile = b.v(k_smile), gap = b.v(k_mouth_gap);
  const Point a = At(0, b.v(k_mouth_y));
  auto r = [&](double dx, double dy) { return Offset(a, dx, dy); };
  p[77] = a;
  // The lips meet the mouth line at its corners; near the corners the upper lip rises and the
  // lower lip falls away from it steeply enough that bred children keep them apart.
  p[79] = r(-w, -smile);
  p[78] = r(-0.5 * w, 1 - 0.25 * smile);
  p[69] = r(-(w + 5), -smile);
  p[68] = r(-(w - 2), -smile - 0.5 * top);
  p[67] = r(-0.62 * w, -1.2 * top - 0.5 * bow - 0.3 * smile);
  p[66] = r(-std::max(4.0, 0.28 * w), -top - bow);
  p[65] = r(0, -top);
  p[72] = r(0, bottom);
  p[73] = r(-0.5 * w, 0.9 * bottom);
  p[74] = r(-0.72 * w, 0.75 * bottom - 0.5 * smile);
  p[81] = r(0, gap);
  for (int k = 0; k < 4; ++k) p[61 + k] = Mirror(p[69 - k]);
  p[70] = Mirror(p[74]);
  p[71] = Mirror(p[73]);
  // 75 and 76 only feed breeding's rules too (the drawing mirrors 79 and 78 there). 76 stored
  // left of the midline breaks the mouth line's rule "76 right of the midline": the mouth line
  // keeps its width and its curve in every bred child, so the corners can't wander up or down
  // into a V, and only crossover gives a child another face's mouth.
  p[75] = Mirror(p[79]);
  p[76] = At(-kHeldDrawnBy, p[78].y);
  // The ends 80 and 82 of the inner edge only feed breeding's rules (the drawing puts them on
  // the mouth line and 71 on the mirror of 73). Stored right of the midline and below 71, they
  // break the rules "82 left of the midline" and "80 above 71", so the inner edge and the lower
  // lip keep their shape in every bred child: those rules keep each line below the one above,
  // and with every point drifting that pushes the lower lip down a little each generation.
  p[82] = At(kHeldDrawnBy, std::round((p[78].y + p[73].y) / 2));
  p[80] = At(-kHeldDrawnBy, p[71].y + kHeldDrawnBy);
}

void BuildLines(FaceBuild& b) {
  Point* p = b.p;
  const double noseY = b.v(k_nose_y), noseW = b.v(k_nose_width);
  const double noseBottom = noseY + b.v(k_nose_bottom);
  const double mouthY = b.v(k_mouth_y), mouthW = b.v(k_mouth_width);
  const double lipTop = mouthY - b.v(k_lip_top), lipBottom = mouthY + b.v(k_lip_bottom);

  // Philtrum: most of the way from the nose down to the lip. Breeding keeps the nose bottom,
  // the philtrum and the lip top in this order, so a long philtrum keeps a drifting mouth off
  // the nose; the little room left at its ends lets the two drift a while before they push.
  const double gap = lipTop - noseBottom;
  const double philtrum = std::clamp(gap - 8, 8.0, 14.0);
  const double room = std::max(1.0, std::floor((gap - philtrum - 2) / 2));
  p[120] = At(-4, noseBottom + room);
  p[121] = At(-3, p[120].y + philtrum);
  p[122] = At(0, p[121].y + 2);

  // Cheek folds: from beside the nose wings, bowing outward, to beside the mouth corners.
  p[114] = At(-(noseW + 6), noseY - 2);
  p[116] = At(-(mouthW + 6), mouthY + 2);
  p[115] = At(std::min(p[114].x, p[116].x) - 3, (p[114].y + p[116].y) / 2);
  for (int k = 0; k < 3; ++k) p[117 + k] = Mirror(p[114 + k]);

  // Forehead: an arch (91-92) above a line across (93-95); 96 raises its double.
  const double fy = b.v(k_forehead_y), fw = b.v(k_forehead_width);
  p[92] = At(0, fy - 5);
  p[91] = At(-fw, fy + 1);
  p[93] = At(-(fw + 4), fy + 9);
  p[94] = At(-0.55 * fw, fy + 7);
  p[95] = At(0, fy + 6);
  p[96] = At(5, 0);

  // Cheek points 98-113 and 127-146 are never drawn: kept clear of the nose and mouth.
  const Point c = At(-std::max(30.0, noseW + 12), noseY + 2);
  p[98] = c;
  p[99] = Offset(c, -1, 3);
  p[100] = Offset(c, -4, 8);
  p[104] = Offset(c, -12, 10);
  p[105] = Offset(c, -10, 14);
  p[106] = Offset(c, -8, 18);
  for (int k = 0; k < 3; ++k) {
    p[101 + k] = Mirror(p[98 + k]);
    p[107 + k] = Mirror(p[104 + k]);
  }
  const double jx = -std::max(50.0, mouthW + 28);
  p[127] = At(jx + 2, 15);
  p[128] = At(jx, 20);
  p[129] = At(jx + 1, 24);
  p[130] = At(jx, 28);
  p[135] = At(jx + 5, 17);
  p[136] = At(jx + 6, 22);
  p[137] = At(jx + 5, 26);
  for (int k = 0; k < 4; ++k) p[131 + k] = Mirror(p[127 + k]);
  for (int k = 0; k < 3; ++k) p[138 + k] = Mirror(p[135 + k]);

  // Under the lower lip: 147-148 (never drawn) and the sagging chin line 149-150. 148 lies far
  // above the lip, where the chin's rule "148 below the lower lip" never holds: the chin's
  // anchor 154 keeps its place in every bred child (see BuildHead).
  p[148] = At(0, -140);
  p[147] = At(-10, -139);
  const double chinLineY = std::round((lipBottom + 105) / 2) - 2;
  p[150] = At(0, chinLineY);
  p[149] = At(-std::max(8.0, 0.7 * b.v(k_chin_point)), chinLineY - 2);
}

void BuildFaceFlags(FaceBuild& b) {
  int* f = b.f;
  const int lidEnds = Flag(b.v(k_lid_ends));
  f[0] = lidEnds & 1;
  f[1] = (lidEnds >> 1) & 1;
  f[2] = Flag(b.v(k_eye_corners));
  f[3] = Flag(b.v(k_eye_style));
  f[4] = Flag(b.v(k_crease));
  f[5] = Flag(b.v(k_under_eye));
  f[6] = Flag(b.v(k_lash));
  f[7] = Flag(b.v(k_crows_feet));
  f[17] = Flag(b.v(k_brow_style));
  f[18] = Flag(b.v(k_frown));
  f[24] = Flag(b.v(k_bridge_line));
  f[25] = Flag(b.v(k_nose_wings));
  f[26] = Flag(b.v(k_nose_flare));
  f[27] = Flag(b.v(k_nostrils));
  f[28] = Flag(b.v(k_nose_tip));
  f[39] = Flag(b.v(k_lip_top_line));
  f[40] = Flag(b.v(k_lip_bottom_line));
  f[41] = Flag(b.v(k_mouth_open));
  f[42] = Flag(b.v(k_lip_corners));
  f[44] = Flag(b.v(k_open_width));
  f[45] = Flag(b.v(k_mouth_line));
  f[50] = Flag(b.v(k_forehead_lines));
  f[51] = Flag(b.v(k_forehead_arc));
  f[61] = Flag(b.v(k_cheek_folds));
  f[62] = Flag(b.v(k_philtrum));
  f[79] = Flag(b.v(k_chin_line));
  f[81] = Flag(b.v(k_chin_creases));
  // The values every drawing fixes, written as an exported face shows them.
  f[16] = f[30] = f[32] = f[70] = f[82] = 1;
  f[92] = 3;
  // A tapering mouth line settles the lip-corner and opening choices when drawn.
  if (f[45] == 1) f[42] = f[44] = 0;
  if (f[45] == 2) f[42] = 1, f[44] = 0;
}

void BuildHairline(const FaceDescription& d, const Point* face, HaegiwaData& hair) {
  Point* h = hair.absolute;
  int* f = hair.flags;
  const double cheekY = d[k_cheek_y];
  h[0] = face[166];
  h[1] = At(-d[k_hairline_x], d[k_hairline_side_y]);
  h[2] = At(0, d[k_hairline_y]);
  h[3] = Mirror(h[1]);
  h[4] = Mirror(h[0]);
  h[7] = At(0, -105 - d[k_hair_top]);
  h[5] = At(face[166].x - d[k_hair_side], d[k_hair_side_y]);
  // The crown point sits on the parabola from the side point over the top, pushed out by
  // hair_crown. A curve through points on one parabola stays one smooth bump, also when a
  // bred child's side point moves onto the temple.
  h[6] = At(0.6 * h[5].x - d[k_hair_crown], h[7].y + (h[5].y - h[7].y) * 0.36 - d[k_hair_crown]);
  h[8] = Mirror(h[6]);
  h[9] = Mirror(h[5]);
  // Side locks: outer edge from the temple over a point just inside the face beside the eyes
  // down to the cheekbone; inner edge from the hair's side point down to the lock's bottom.
  h[10] = At(face[168].x + d[k_lock_cover], face[168].y);
  h[11] = face[169];
  h[12] = At(face[168].x + d[k_lock_depth], d[k_lock_depth_y]);
  h[13] = At(face[169].x + d[k_lock_bottom], cheekY);
  for (int k = 0; k < 4; ++k) h[14 + k] = Mirror(h[10 + k]);
  // Hair hanging from the cheekbone beside the jaw and neck.
  const double len = d[k_side_hair_length];
  h[24] = face[169];
  const double cheekX = face[169].x;
  h[25] = At(cheekX + d[k_side_hair_in], (cheekY + len) / 2);
  h[26] = At(cheekX + d[k_side_hair_in_end], len);
  h[27] = At(cheekX - d[k_side_hair_top], cheekY);
  h[28] = At(cheekX - d[k_side_hair_out], (cheekY + len) / 2 + 1);
  h[29] = At(cheekX - d[k_side_hair_out_end], len + 2);
  for (int k = 0; k < 6; ++k) h[30 + k] = Mirror(h[24 + k]);
  // Back panel: its top edge hides inside the head at cheekbone height.
  const double backW = -face[169].x + d[k_back_hair_width], backLen = d[k_back_hair_length];
  h[40] = At(face[169].x + 3, cheekY);
  h[41] = At(-(backW - 2), (cheekY + backLen) / 2);
  h[42] = At(-backW, backLen);
  h[46] = At(-0.5 * backW, d[k_back_hair_bottom] - 2);
  h[47] = At(0, d[k_back_hair_bottom]);
  h[48] = Mirror(h[46]);
  for (int k = 0; k < 3; ++k) h[43 + k] = Mirror(h[40 + k]);

  f[0] = Flag(d[k_hair]);
  f[1] = Flag(d[k_hair_top_style]);
  f[2] = Flag(d[k_hairline_style]);
  f[3] = Flag(d[k_hair_on_head]);
  f[4] = Flag(d[k_hair_behind]);
  f[10] = Flag(d[k_locks]);
  f[11] = Flag(d[k_lock_inner_style]);
  f[12] = Flag(d[k_lock_outer_style]);
  f[13] = Flag(d[k_lock_face]);
  f[14] = Flag(d[k_locks_behind]);
  f[25] = Flag(d[k_side_hair]);
  f[30] = Flag(d[k_back_hair]);
  // As every drawing leaves them.
  if (f[10] != f[0]) f[20] = 1;
  if (f[10] == 0 || f[13] == 1) f[25] = 0;
}

}  // namespace

void BuildFace(const FaceDescription& description, FaceFeatures& face, HaegiwaData& haegiwa) {
  face = FaceFeatures{};
  haegiwa = HaegiwaData{};
  FaceBuild b{description, face.absolute, face.flags};
  BuildHead(b);
  BuildNeck(b);
  BuildEyes(b);
  BuildBrows(b);
  BuildNose(b);
  BuildMouth(b);
  BuildLines(b);
  BuildFaceFlags(b);
  BuildHairline(description, face.absolute, haegiwa);
}

void BuildHairElements(const HairElementDescription& d, KamiyousoData& kamiyouso) {
  kamiyouso = KamiyousoData{};
  Point* k = kamiyouso.absolute;
  int* f = kamiyouso.flags;
  // Crown block: a fringe whose lower edge leaves the side locks at fringe_cut_y and rises
  // to fringe_middle_y at the midline.
  k[0] = At(-60, d[k_fringe_cut_y]);
  k[1] = At(0, d[k_fringe_middle_y]);
  k[2] = Mirror(k[0]);
  f[0] = 1;
  // Tuft: a three-point strand along y, from its root on the crown curling up and over.
  const double x = d[k_tuft_x], y = d[k_tuft_y], hgt = d[k_tuft_height];
  k[5] = At(x, y);
  k[6] = At(x - 5, y - 0.55 * hgt);
  k[7] = At(x + 7, y - hgt);
  k[8] = Point{d[k_tuft_width], 0};
  f[1] = static_cast<int>(std::lround(d[k_tuft]));
}

std::vector<std::string> CheckDrawing(const FaceDescription& d, const FaceFeatures& face,
                                      const HaegiwaData& haegiwa) {
  std::vector<std::string> problems;
  const Point* p = face.absolute;
  auto add = [&](const std::string& s) { problems.push_back(s); };
  const double iris = d[k_iris];
  if (iris <= 3 || iris >= 12) add("iris must lie strictly between 3 and 12");
  if (p[9].y - iris < p[11].y) add("iris reaches above the lid crease: raise crease_gap");
  if (d[k_eye_smile] == 0 && p[9].y + iris > p[15].y) add("iris reaches below the under-eye line");
  if (iris > d[k_eye_width] - 1) add("iris wider than the eye opening");
  if (p[121].y >= p[122].y || p[120].y >= p[121].y) add("no room for the philtrum");
  if (p[116].y <= p[114].y + 1) add("no room for the cheek folds");
  if (p[150].y >= 103) add("chin line too low");
  if (d[k_mouth_gap] >= d[k_lip_bottom]) add("mouth_gap must be less than lip_bottom");
  if (p[31].y > p[34].y) add("brow outer end crossed");
  if (p[158].y > 105) add("neck top shows below the chin");
  const Point* h = haegiwa.absolute;
  if (h[5].y >= h[0].y) add("hair side point must be above the temple");
  if (d[k_side_hair] != 0 && (d[k_locks] == 0 || d[k_lock_face] != 0)) {
    add("side_hair needs locks = 1 and lock_face = 0");
  }
  auto outside = [](Point q) { return std::fabs(q.x) > 150 || std::fabs(q.y) > 150; };
  for (int k = 0; k < kHaegiwaPointCount; ++k) {
    const bool drawn = k <= 17 || (k >= 24 && k <= 35 && d[k_side_hair] != 0) ||
                       (k >= 40 && k <= 48 && d[k_back_hair] != 0);
    if (drawn && outside(h[k])) add("hairline point " + std::to_string(k) + " outside the cell");
  }
  for (int k = 0; k < kFacePointCount; ++k) {
    if (outside(p[k])) {
      add("feature point " + std::to_string(k) + " outside the cell");
    }
  }
  return problems;
}

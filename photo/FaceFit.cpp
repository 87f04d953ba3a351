// Measuring a face from its landmarks. Faces are drawn symmetric, so every width is half the
// distance between a left and a right landmark and every height the mean of the two; the
// builder's parameters are then read off where the builder places its points (see
// facegen/FaceBuilder.cpp), so the drawn points land on the landmarks.
#include "FaceFit.h"

#include <algorithm>
#include <cmath>

#include "FaceBuilder.h"

namespace {

// The starting faces' eyes lie at y = -5.7 on average (tools/facegen/faces.txt): the head top,
// which no landmark shows, is put as far above the eyes as it is on them, 0.93 of the eyes'
// height above the chin.
constexpr double kEyeY = -6;
// Landmarks stop at the brows; the starting faces' temple is 0.79 of the head's width and
// lies at y = -74 on every one of them.
constexpr double kTempleShare = 0.79;

double Clamp(double v, double lo, double hi) {
  return std::min(hi, std::max(lo, v));
}
double Half(double v) {
  return std::round(v * 2) / 2;
}

struct Frame {
  Point p[kLandmarkCount];
  // Half the distance between a left and a right landmark, and their mean height.
  double HalfWidth(int left, int right) const { return (p[right].x - p[left].x) / 2; }
  double Height(int left, int right) const { return (p[left].y + p[right].y) / 2; }
  double MeanY(std::initializer_list<int> ks) const {
    double s = 0;
    for (int k : ks) s += p[k].y;
    return s / static_cast<double>(ks.size());
  }
  // x of the jaw polyline from `from` towards 8 at height y (held at its ends).
  double JawX(int from, int step, double y) const {
    for (int k = from; k != 8; k += step) {
      const Point a = p[k], b = p[k + step];
      if ((y >= a.y && y <= b.y) || (y <= a.y && y >= b.y)) {
        const double t = b.y == a.y ? 0 : (y - a.y) / (b.y - a.y);
        return a.x + t * (b.x - a.x);
      }
    }
    return y < p[from].y ? p[from].x : p[8].x;
  }
  // The jaw's half-width at height y, both sides averaged.
  double JawHalfWidth(double y) const { return (JawX(16, -1, y) - JawX(0, 1, y)) / 2; }
};

struct Fitter {
  PhotoFit& fit;
  const Frame& f;
  void Set(FaceParameter k, double v) {
    fit.description.value[k] = v;
    fit.measured[k] = true;
  }
  // Holds a measured value inside the range the drawing and breeding take well, and says so.
  void SetWithin(FaceParameter k, double v, double lo, double hi, const char* what) {
    const double held = Clamp(v, lo, hi);
    if (std::fabs(held - v) > 0.5) {
      char text[200];
      std::snprintf(text, sizeof text,
                    "%s %s: measured %.1f, drawn at %.1f (the nearest the drawing takes)",
                    kFaceParameterTable[k].name, what, v, held);
      fit.notes.push_back(text);
    }
    Set(k, held);
  }
  double v(FaceParameter k) const { return fit.description.value[k]; }
};

void FitEyes(Fitter& t) {
  const Frame& f = t.f;
  const double outer = f.HalfWidth(36, 45), inner = f.HalfWidth(39, 42);
  const double ex = (outer + inner) / 2, ew = (outer - inner) / 2;
  t.SetWithin(k_eye_x, ex, 24, 42, "(eye distance)");
  t.Set(k_eye_y, kEyeY);
  t.SetWithin(k_eye_width, ew, 9, 22, "(eye width)");
  const double yIn = f.Height(39, 42) - kEyeY, yOut = f.Height(36, 45) - kEyeY;
  t.SetWithin(k_eye_corner_y, yIn, -6, 6, "(inner corner height)");
  t.SetWithin(k_eye_tilt, yIn - yOut, -6, 8, "(eye tilt)");
  const double up = kEyeY - f.MeanY({37, 38, 43, 44});
  const double low = f.MeanY({40, 41, 46, 47}) - kEyeY;
  t.SetWithin(k_eye_open, up, 3, 12, "(upper lid)");
  t.SetWithin(k_eye_lower, low, 2, 10, "(lower lid)");
  // The iris does not show in the landmarks: a person's iris is 0.4 of half the eye's width
  // and a little more reads better drawn; it stays inside the opening.
  const double iris = Clamp(Half(0.46 * t.v(k_eye_width)), 4, std::min(11.5, t.v(k_eye_width) - 2));
  t.fit.description.value[k_iris] = iris;
}

void FitBrows(Fitter& t) {
  const Frame& f = t.f;
  const double inner = f.HalfWidth(21, 22), outer = f.HalfWidth(17, 26);
  const double innerY = f.Height(21, 22), outerY = f.Height(17, 26);
  t.SetWithin(k_brow_x, inner, 6, 22, "(brows apart)");
  t.SetWithin(k_brow_height, kEyeY - innerY, 18, 48, "(brow height)");
  const double len = std::max(12.0, outer - inner);
  t.SetWithin(k_brow_length, len, 16, 50, "(brow length)");
  const double tilt = innerY - outerY;
  t.SetWithin(k_brow_tilt, tilt, -10, 10, "(brow tilt)");
  // The builder's top edge rises by 0.8 of the arch 0.3 along the brow and by the whole arch
  // 0.65 along (besides the tilt): the arch that puts that edge on the three middle points.
  double sum = 0;
  int count = 0;
  const int pairs[3][2] = {{20, 23}, {19, 24}, {18, 25}};
  for (const auto& pr : pairs) {
    const double along = (f.HalfWidth(pr[0], pr[1]) - inner) / len;
    const double rise = innerY - f.Height(pr[0], pr[1]) - tilt * along;
    const double shape = along < 0.3    ? along / 0.3 * 0.8
                         : along < 0.65 ? 0.8 + (along - 0.3) / 0.35 * 0.2
                                        : (1 - along) / 0.35;
    if (shape > 0.3) {
      sum += rise / shape;
      ++count;
    }
  }
  t.SetWithin(k_brow_arch, count ? sum / count : 5, 0, 12, "(brow arch)");
}

void FitNose(Fitter& t) {
  const Frame& f = t.f;
  const double tip = f.p[30].y, bottom = f.p[33].y;
  t.SetWithin(k_nose_y, tip, 14, 40, "(nose tip height)");
  t.SetWithin(k_nose_bottom, bottom - tip, 3, 12, "(nose bottom)");
  // The wing points 31 and 35 are where the builder draws point 51, 0.87 of the nose's width.
  t.SetWithin(k_nose_width, f.HalfWidth(31, 35) / 0.87, 9, 24, "(nose width)");
  t.SetWithin(k_nose_length, 0.8 * (tip - f.p[27].y), 14, 40, "(nose length)");
  t.fit.description.value[k_nose_bridge] = Clamp(std::round(0.6 * t.v(k_nose_width)), 6, 12);
}

void FitMouth(Fitter& t) {
  const Frame& f = t.f;
  const double line = (f.p[62].y + f.p[66].y) / 2;
  t.SetWithin(k_mouth_y, line, 50, 76, "(mouth height)");
  t.SetWithin(k_mouth_width, f.HalfWidth(48, 54), 13, 32, "(mouth width)");
  t.SetWithin(k_smile, line - f.Height(48, 54), -6, 8, "(smile)");
  t.SetWithin(k_lip_top, line - f.p[51].y, 3, 14, "(upper lip)");
  t.SetWithin(k_lip_bottom, f.p[57].y - line, 6, 20, "(lower lip)");
  t.SetWithin(k_lip_bow, f.p[51].y - f.Height(50, 52), 0, 5, "(lip bow)");
  const double open = f.p[66].y - f.p[62].y;
  if (open > 3) {
    t.Set(k_mouth_open, 1);
    t.Set(k_mouth_gap, Clamp(open, 2, t.v(k_lip_bottom) - 2));
  } else {
    t.Set(k_mouth_open, 0);
  }
}

void FitHead(Fitter& t) {
  const Frame& f = t.f;
  // The builder's outline runs through the cheek, jaw and chin points at heights read off the
  // jaw landmarks: the cheek at 1/15, the jaw angle at 5/11, the chin at 7/9.
  const double cheekY = Clamp(f.Height(1, 15), -2, 30);
  const double chinY = Clamp(f.Height(7, 9), 90, 101);
  const double jawY = Clamp(f.Height(5, 11), std::max(cheekY + 30, 64.0), chinY - 8);
  t.Set(k_cheek_y, std::round(cheekY));
  t.Set(k_jaw_y, std::round(jawY));
  t.Set(k_chin_y, std::round(chinY));
  t.SetWithin(k_cheek, f.JawHalfWidth(cheekY), 58, 104, "(cheek width)");
  t.SetWithin(k_jaw, f.JawHalfWidth(jawY), 36, t.v(k_cheek) - 2, "(jaw width)");
  t.SetWithin(k_chin, f.JawHalfWidth(chinY), 16, t.v(k_jaw) - 4, "(chin width)");
  const double pointY = chinY + (105 - chinY) * 0.75;
  t.SetWithin(k_chin_point, f.JawHalfWidth(pointY), 6, t.v(k_chin) - 3, "(chin bottom)");
  // Point 170 halfway between cheek and jaw, 172 between jaw and chin: how far in they lie.
  const double y170 = (cheekY + jawY) / 2;
  const double y172 = (jawY + chinY) / 2 + (chinY - jawY) * 0.11;
  const double cheek = t.v(k_cheek), jaw = t.v(k_jaw), chin = t.v(k_chin);
  t.SetWithin(k_jaw_round, (cheek - f.JawHalfWidth(y170)) / std::max(1.0, cheek - jaw), -0.3, 0.9,
              "(jaw roundness)");
  t.SetWithin(k_jowl_round, (f.JawHalfWidth(y172) - chin) / std::max(1.0, jaw - chin), 0.1, 1.2,
              "(jowl)");
  // Above the cheek only jaw points 0 and 16 (beside the eyes) show the head's side; the widest
  // point lies above them, a little wider than the cheek.
  const double side = f.HalfWidth(0, 16);
  t.SetWithin(k_head_width, std::max(side, cheek + 2), cheek + 2, 112, "(head width)");
  t.fit.description.value[k_temple] =
      std::round(std::min(kTempleShare * t.v(k_head_width), cheek - 8));
  t.fit.notes.push_back(
      "estimated: the head top (as high above the eyes as the starting faces have it), the "
      "temples (0.79 of the head's width, as on the starting faces), the iris (0.46 of the "
      "eye's half-width), the hairline and hair (from the starting faces)");
}

// The median of each channel over small squares around the points: skin on both cheeks and
// the forehead, hair above the forehead.
ColorRef SampleColor(const PhotoImage& image, const Point* at, int count, double radius) {
  std::vector<int> channel[3];
  const double s = image.scale;
  for (int i = 0; i < count; ++i) {
    const int cx = static_cast<int>(std::lround((at[i].x + 0.5) / s - 0.5));
    const int cy = static_cast<int>(std::lround((at[i].y + 0.5) / s - 0.5));
    const int r = std::max(1, static_cast<int>(radius / s));
    for (int y = cy - r; y <= cy + r; ++y) {
      for (int x = cx - r; x <= cx + r; ++x) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        const unsigned char* px = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
        for (int c = 0; c < 3; ++c) channel[c].push_back(px[c]);
      }
    }
  }
  if (channel[0].empty()) return -1;
  int m[3];
  for (int c = 0; c < 3; ++c) {
    auto mid = channel[c].begin() + static_cast<long>(channel[c].size() / 2);
    std::nth_element(channel[c].begin(), mid, channel[c].end());
    m[c] = *mid;
  }
  return MakeColorRef(m[0], m[1], m[2]);
}

void SampleColors(PhotoFit& fit, const FoundFace& face, const PhotoImage& image) {
  const Point* p = face.points;
  auto mid = [](Point a, Point b, double t) {
    return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  };
  const Point left = mid(p[36], p[39], 0.5), right = mid(p[42], p[45], 0.5);
  const double eyes = std::hypot(right.x - left.x, right.y - left.y);
  // "Up" for this face: square to the eye line.
  const Point up{(right.y - left.y) / eyes, -(right.x - left.x) / eyes};
  const Point brows = mid(p[21], p[22], 0.5);
  const Point skin[3] = {mid(p[2], p[31], 0.45), mid(p[14], p[35], 0.45),
                         Point{brows.x + up.x * 0.3 * eyes, brows.y + up.y * 0.3 * eyes}};
  const Point hair[3] = {Point{brows.x + up.x * 1.45 * eyes, brows.y + up.y * 1.45 * eyes},
                         Point{brows.x + up.x * 1.3 * eyes - 0.5 * eyes * up.y,
                               brows.y + up.y * 1.3 * eyes + 0.5 * eyes * up.x},
                         Point{brows.x + up.x * 1.3 * eyes + 0.5 * eyes * up.y,
                               brows.y + up.y * 1.3 * eyes - 0.5 * eyes * up.x}};
  const ColorRef s = SampleColor(image, skin, 3, 0.08 * eyes);
  const ColorRef h = SampleColor(image, hair, 3, 0.08 * eyes);
  if (s < 0 || h < 0) return;
  fit.skin = s;
  fit.hair = h;
  fit.colorsSampled = true;
}

}  // namespace

void LandmarksInFaceFrame(const Point* q, Point* out) {
  Point left{}, right{};
  for (int k = 36; k < 42; ++k) left.x += q[k].x / 6, left.y += q[k].y / 6;
  for (int k = 42; k < 48; ++k) right.x += q[k].x / 6, right.y += q[k].y / 6;
  const Point middle{(left.x + right.x) / 2, (left.y + right.y) / 2};
  const double angle = std::atan2(right.y - left.y, right.x - left.x);
  const double c = std::cos(-angle), s = std::sin(-angle);
  Point level[kLandmarkCount];
  for (int k = 0; k < kLandmarkCount; ++k) {
    const double dx = q[k].x - middle.x, dy = q[k].y - middle.y;
    level[k] = Point{c * dx - s * dy, s * dx + c * dy};
  }
  const double chin = level[8].y;
  const double scale = chin > 0 ? (105 - kEyeY) / chin : 1;
  for (int k = 0; k < kLandmarkCount; ++k) {
    out[k] = Point{level[k].x * scale, kEyeY + level[k].y * scale};
  }
}

PhotoFit FitFace(const FoundFace& face, const PhotoImage* image) {
  PhotoFit fit;
  fit.description.number = 1;
  fit.description.title = "fitted from a photo";
  for (int k = 0; k < kFaceParameterCount; ++k) {
    fit.description.value[k] = kFaceParameterTable[k].defaultValue;
  }
  Frame frame;
  LandmarksInFaceFrame(face.points, frame.p);
  Fitter t{fit, frame};
  FitEyes(t);
  FitBrows(t);
  FitNose(t);
  FitMouth(t);
  FitHead(t);
  BuildFace(fit.description, fit.face, fit.haegiwa);
  for (const std::string& problem : CheckDrawing(fit.description, fit.face, fit.haegiwa)) {
    fit.notes.push_back("drawing: " + problem);
  }
  if (image != nullptr) SampleColors(fit, face, *image);
  return fit;
}

// Signatures of faces (landmark points, blurred thumbnail) and the distances between them.
#include "FaceDistance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FaceRenderer.h"
#include "Layout.h"
#include "LikenessStatistics.h"
#include "PageDrawing.h"
#include "RasterSurface.h"

namespace {

// The feature points of each part, in the order the signature keeps them. Points the drawing
// replaces (173 is drawn as 152, 52 on 55, the mirrored halves) are left out: they would count
// a part twice or not at all. Point 24 holds the iris radius in its x.
constexpr int kHeadPoints[] = {166, 167, 174, 168, 169, 170, 171, 172, 152, 153, 154};
constexpr int kEyePoints[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24};
constexpr int kBrowPoints[] = {28, 29, 30, 31, 32, 33, 34};
constexpr int kNosePoints[] = {49, 50, 51, 53, 54, 55, 56, 57, 58};
constexpr int kMouthPoints[] = {65, 66, 67, 68, 69, 72, 73, 74, 77, 78, 79};

struct PartPoints {
  const int* points;
  int count;
};
constexpr PartPoints kParts[kLikenessPartCount] = {
    {kHeadPoints, static_cast<int>(std::size(kHeadPoints))},
    {kEyePoints, static_cast<int>(std::size(kEyePoints))},
    {kBrowPoints, static_cast<int>(std::size(kBrowPoints))},
    {kNosePoints, static_cast<int>(std::size(kNosePoints))},
    {kMouthPoints, static_cast<int>(std::size(kMouthPoints))},
};
constexpr int CountPoints() {
  int n = 0;
  for (const PartPoints& p : kParts) n += p.count;
  return n;
}
static_assert(CountPoints() == kLikenessPointCount);

constexpr int kSide = kLikenessPictureSide;

// A separable Gaussian blur of the grey picture, edges clamped (the background continues).
void Blur(float* grey) {
  constexpr int kRadius = 5;  // 3.3 sigma: what lies beyond is below 0.5 % of the centre
  float kernel[2 * kRadius + 1];
  float sum = 0;
  for (int i = -kRadius; i <= kRadius; ++i) {
    kernel[i + kRadius] =
        static_cast<float>(std::exp(-(i * i) / (2.0 * kLikenessBlurSigma * kLikenessBlurSigma)));
    sum += kernel[i + kRadius];
  }
  for (float& k : kernel) k /= sum;
  std::vector<float> rows(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float v = 0;
      for (int i = -kRadius; i <= kRadius; ++i) {
        v += kernel[i + kRadius] * grey[y * kSide + std::clamp(x + i, 0, kSide - 1)];
      }
      rows[y * kSide + x] = v;
    }
  }
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float v = 0;
      for (int i = -kRadius; i <= kRadius; ++i) {
        v += kernel[i + kRadius] * rows[std::clamp(y + i, 0, kSide - 1) * kSide + x];
      }
      grey[y * kSide + x] = v;
    }
  }
}

}  // namespace

void DescribeFace(const Individual& record, FaceSignature& out) {
  Individual copy = record;
  SettleRecord(copy);
  int n = 0;
  for (const PartPoints& part : kParts) {
    for (int i = 0; i < part.count; ++i) {
      const int k = part.points[i];
      out.points[n++] = k == 24 ? Point{copy.face.absolute[k].x, 0.0} : copy.face.absolute[k];
    }
  }
  RasterSurface surface(kSide, kSide);
  DrawFaceAlone(copy, surface, kSide, LineWidthForSize(kSide));
  for (int y = 0; y < kSide; ++y) {
    const std::uint32_t* row = surface.Pixels() + y * surface.Stride();
    for (int x = 0; x < kSide; ++x) {
      const std::uint32_t p = row[x];
      const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      out.pixels[y * kSide + x] = static_cast<float>((0.299 * r + 0.587 * g + 0.114 * b) / 255.0);
    }
  }
  Blur(out.pixels);
}

double GeometryDistance(const FaceSignature& a, const FaceSignature& b) {
  double total = 0;
  int n = 0;
  for (const PartPoints& part : kParts) {
    double squares = 0;
    for (int i = 0; i < part.count; ++i, ++n) {
      const double dx = a.points[n].x - b.points[n].x, dy = a.points[n].y - b.points[n].y;
      squares += dx * dx + dy * dy;
    }
    total += std::sqrt(squares / part.count);
  }
  return total / kLikenessPartCount;
}

double PixelDistance(const FaceSignature& a, const FaceSignature& b) {
  double squares = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    const double d = a.pixels[i] - b.pixels[i];
    squares += d * d;
  }
  return std::sqrt(squares / (kSide * kSide));
}

LikenessScale LearnLikenessScale(const FaceSignature* faces, int count) {
  std::vector<double> geometry, pixels;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      geometry.push_back(GeometryDistance(faces[i], faces[j]));
      pixels.push_back(PixelDistance(faces[i], faces[j]));
    }
  }
  LikenessScale s;
  s.geometry = Median(geometry);
  s.pixels = Median(pixels);
  // Identical faces would give a zero unit; any unit then keeps their distance zero.
  if (!(s.geometry > 0)) s.geometry = 1.0;
  if (!(s.pixels > 0)) s.pixels = 1.0;
  return s;
}

double LikenessDistance(const FaceSignature& a, const FaceSignature& b, const LikenessScale& s) {
  return 0.5 * (GeometryDistance(a, b) / s.geometry + PixelDistance(a, b) / s.pixels);
}

double MeanPairDistance(const FaceSignature* faces, int count, const LikenessScale& s) {
  double total = 0;
  int pairs = 0;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j, ++pairs) total += LikenessDistance(faces[i], faces[j], s);
  }
  return pairs == 0 ? 0.0 : total / pairs;
}

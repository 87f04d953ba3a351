// How far two faces are apart as a person comparing them would judge: the drawn shape of the
// main parts and the blurred picture, each scaled so that two different starting faces are 1.
//
// Why these two halves:
// - Geometry: the renderer's absolute points after drawing (face-frame units, the head 210
//   high) of the parts that make a face recognisable: head outline and chin, eyes (lids, iris
//   centre and radius), brows, nose (tip, wings, nostrils) and mouth (lip contours, mouth
//   line). Per part, the root mean square of the point distances; the parts then count alike,
//   so that the eleven head points weigh no more than the seven of a brow: a person does not
//   judge a likeness by how many points a part happens to have. Points only some flags draw
//   (lashes, wrinkles, bridge lines) and the hair stay out: their position means nothing when
//   they are not drawn, and the picture sees them when they are.
// - Pixels: the face drawn alone at 64 x 64 (about 4.7 face units a pixel, a thumbnail's
//   size), as grey levels, blurred with a Gaussian of 1.5 pixels (7 units). The picture is
//   what the person sees, with everything geometry leaves out: which lines and parts are
//   drawn, the hair's mass, an open mouth, filled brows. The blur turns a line moved by a few
//   units into a small change instead of an all-or-nothing one, so that the distance falls
//   smoothly as a face approaches the target; 1.5 pixels keeps features that lie 10 units
//   apart (lids, lips) distinct. The distance is the root mean square of the grey differences.
// - Scale: the median of each half over the 276 pairs of the 24 starting faces (the median,
//   not the mean, so that the few very different pairs do not set the unit). The combined
//   distance is the mean of the two scaled halves: neither shape nor picture alone makes a
//   likeness, and a run that improves only one of them gets half the credit.
#pragma once

#include "Geometry.h"
#include "Individual.h"

inline constexpr int kLikenessPictureSide = 64;
inline constexpr double kLikenessBlurSigma = 1.5;  // pixels

// The parts geometry compares, and how many points they have in all.
enum class LikenessPart { kHead, kEyes, kBrows, kNose, kMouth, kCount };
inline constexpr int kLikenessPartCount = static_cast<int>(LikenessPart::kCount);
inline constexpr int kLikenessPointCount = 49;

// What the distance reads of one face.
struct FaceSignature {
  Point points[kLikenessPointCount];  // face-frame units, in the parts' order
  float pixels[kLikenessPictureSide * kLikenessPictureSide];  // blurred grey, 0 black .. 1 white
};

// Draws a copy of the record (so the record itself is left alone) and reads its signature.
void DescribeFace(const Individual& record, FaceSignature& out);

// The two unscaled halves: mean over the parts of the points' root mean square distance (face
// units), and the root mean square grey difference (0..1).
double GeometryDistance(const FaceSignature& a, const FaceSignature& b);
double PixelDistance(const FaceSignature& a, const FaceSignature& b);

struct LikenessScale {
  double geometry = 1.0;  // the median geometry distance of two different starting faces
  double pixels = 1.0;    // the same for pixels
};
// The medians over all pairs of the faces (at least two).
LikenessScale LearnLikenessScale(const FaceSignature* faces, int count);

// The combined distance: the mean of the two halves, each divided by its scale.
double LikenessDistance(const FaceSignature& a, const FaceSignature& b, const LikenessScale& s);

// The page's spread: the mean combined distance over all pairs of the faces.
double MeanPairDistance(const FaceSignature* faces, int count, const LikenessScale& s);

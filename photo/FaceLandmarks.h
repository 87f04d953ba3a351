// Faces and their 68 landmarks in a photo: dlib's HOG frontal face detector and its 68-point
// shape predictor (the model file Debian's libdlib-data ships), behind a boundary that throws
// nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"
#include "PhotoImage.h"

// The usual 68 points: jaw 0-16 (0 on the photo's left), brows 17-26, nose 27-35, eyes 36-47,
// mouth 48-67.
inline constexpr int kLandmarkCount = 68;

// Where the model file is looked for: $MIMIC_LANDMARK_MODEL, else Debian's path.
std::string LandmarkModelPath();

struct FoundFace {
  double left = 0, top = 0, right = 0, bottom = 0;  // the detector's box, photo pixels
  Point points[kLandmarkCount];                     // photo pixels, upright photo
  double workingWidth = 0;  // the box's width in working-picture pixels (what the points rest on)
};

// Faces found, largest first; `message` says why there are none.
struct FaceSearch {
  std::vector<FoundFace> faces;
  std::string message;
};

// The smallest face box the landmarks are trusted on, in working-picture pixels: the fit keeps
// within 3.5 % of the eye distance down to a 44-pixel face (the astronaut at half size).
inline constexpr double kMinFaceWidth = 36;
// A face counts as turned too far when the nose tip lies further from the middle of the jaw's
// ends than this share of the jaw's width (0.5 would be a profile): about 30 degrees.
inline constexpr double kMaxTurn = 0.16;

// How far a face is turned: the nose tip's offset from the middle of jaw points 0 and 16 as a
// share of their distance (signed; 0 for a frontal face).
double FaceTurn(const FoundFace& face);

// "" when the face is one to fit, otherwise why not (too small, turned too far).
std::string CheckFoundFace(const FoundFace& face);

class FaceFinder {
 public:
  // Loads the model (about 0.5 s); nullptr and `message` when it cannot.
  static std::unique_ptr<FaceFinder> Load(const std::string& modelPath, std::string* message);
  ~FaceFinder();
  FaceSearch Find(const PhotoImage& image) const;

 private:
  struct Model;
  explicit FaceFinder(std::unique_ptr<Model> model);
  std::unique_ptr<Model> model_;
};

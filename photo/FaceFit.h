// A photo's 68 landmarks turned into the face builder's description, and so into a face
// record that draws like that person; the skin and hair colours sampled from the photo.
#pragma once

#include <string>
#include <vector>

#include "ColorSet.h"
#include "FaceDescription.h"
#include "FaceLandmarks.h"
#include "Individual.h"

struct PhotoFit {
  FaceDescription description;           // every parameter, measured or estimated
  FaceFeatures face;                     // built from it, in the loader's frame
  HaegiwaData haegiwa;                   // the builder's default hairline on that head
  bool measured[kFaceParameterCount]{};  // which parameters the landmarks gave
  std::vector<std::string> notes;        // what was estimated or held in range, and how
  ColorRef skin = 0;                     // sampled from the photo (when one was given)
  ColorRef hair = 0;
  bool colorsSampled = false;
};

// The landmarks in the face frame: the eye line made level, the eyes' midpoint on the midline,
// the chin (point 8) at y = 105 and the eyes where the starting faces have them on average.
void LandmarksInFaceFrame(const Point* landmarks, Point* frame);

// Fits the face. `image` (the working picture the landmarks came from, or null) gives the
// colours.
PhotoFit FitFace(const FoundFace& face, const PhotoImage* image);

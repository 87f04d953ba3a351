// The landmarks of the committed photo (tests/data/photo/astronaut-landmarks.txt, as
// `mimic-cli landmarks` printed them) and the mirror pairs of the 68 points.
#pragma once

#include <cstdio>
#include <string>

#include "FaceLandmarks.h"
#include "TestFiles.h"

inline bool ReadFixtureLandmarks(FoundFace& face) {
  const std::string text = ReadFileBytes(MIMIC_TEST_DATA "/photo/astronaut-landmarks.txt");
  std::size_t at = text.find("\nface 1 box ");
  if (at == std::string::npos) return false;
  if (std::sscanf(text.c_str() + at, "\nface 1 box %lf %lf %lf %lf", &face.left, &face.top,
                  &face.right, &face.bottom) != 4) {
    return false;
  }
  face.workingWidth = face.right - face.left;
  for (int k = 0; k < kLandmarkCount; ++k) {
    at = text.find("\npoint " + std::to_string(k) + " ", at);
    int n = 0;
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "\npoint %d %lf %lf", &n,
                                               &face.points[k].x, &face.points[k].y) != 3) {
      return false;
    }
  }
  return true;
}

// The landmark that a point's mirror image is: left and right swap.
inline int MirrorLandmark(int k) {
  static const int kMirror[kLandmarkCount] = {
      16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,                // jaw
      26, 25, 24, 23, 22, 21, 20, 19, 18, 17,                                           // brows
      27, 28, 29, 30, 35, 34, 33, 32, 31,                                               // nose
      45, 44, 43, 42, 47, 46, 39, 38, 37, 36, 41, 40,                                   // eyes
      54, 53, 52, 51, 50, 49, 48, 59, 58, 57, 56, 55, 64, 63, 62, 61, 60, 67, 66, 65};  // mouth
  return kMirror[k];
}

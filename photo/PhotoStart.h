// Generation 0 from a photo: the photo read and searched, the chosen face fitted, and the
// starting faces of the run made from the fit.
#pragma once

#include <memory>
#include <string>

#include "FaceDataReader.h"
#include "FaceFit.h"
#include "FaceLandmarks.h"
#include "PhotoImage.h"

// Reads and decodes a photo file within the size and pixel limits; the message names the file.
PhotoDecode LoadPhoto(const char* path);

struct PhotoFaces {
  bool ok = false;
  std::string message;  // why not, naming the file
  PhotoImage image;
  FaceSearch search;
};
// Loads the photo and finds its faces.
PhotoFaces FindPhotoFaces(const char* path, const FaceFinder& finder);
// Finds the faces of a photo already loaded (so that a photo refused costs no model load).
PhotoFaces FindFacesIn(PhotoImage image, const FaceFinder& finder, const char* path);

struct PhotoStart {
  bool ok = false;
  std::string message;  // why not, naming the file
  int faceCount = 0;    // faces found in the photo
  int chosen = 0;       // which of them was fitted (0: the largest)
  FoundFace face;
  PhotoFit fit;
};
// Fits face `choice` (0: the largest) of a photo whose faces were found.
PhotoStart FitPhotoFace(const PhotoFaces& faces, int choice, const char* path);

// The starting faces of a run from a photo: the fitted face under each of the usual starting
// faces' hairlines, with their hair elements, so that the first choice is the hair.
void PhotoStartFaces(const FaceFeatures& fitted, const StartFaces& usual, StartFaces& out);

// The photo path from a file name to a run's starting faces.
#include "PhotoStart.h"

#include "PhotoFile.h"

namespace {
std::string Named(const char* path, const std::string& what) {
  return std::string("'") + path + "': " + what;
}
}  // namespace

// Messages from ReadPhotoFile already name the file and pass unchanged; those from DecodePhoto do
// not, so the path is added.
PhotoDecode LoadPhoto(const char* path) {
  PhotoFileRead file = ReadPhotoFile(path);
  PhotoDecode result;
  if (!file.ok) {
    result.message = file.message;
    return result;
  }
  result =
      DecodePhoto(reinterpret_cast<const unsigned char*>(file.bytes.data()), file.bytes.size());
  if (!result.ok) result.message = Named(path, result.message);
  return result;
}

// The path is passed on only for the wording of messages.
PhotoFaces FindPhotoFaces(const char* path, const FaceFinder& finder) {
  PhotoDecode decoded = LoadPhoto(path);
  if (!decoded.ok) {
    PhotoFaces faces;
    faces.message = decoded.message;
    return faces;
  }
  return FindFacesIn(std::move(decoded.image), finder, path);
}

PhotoFaces FindFacesIn(PhotoImage image, const FaceFinder& finder, const char* path) {
  PhotoFaces faces;
  faces.image = std::move(image);
  // Searches the picture after it has moved into the result, so the faces found go with the image
  // kept beside them.
  faces.search = finder.Find(faces.image);
  if (faces.search.faces.empty()) {
    faces.message = Named(path, faces.search.message);
    return faces;
  }
  faces.ok = true;
  return faces;
}

PhotoStart FitPhotoFace(const PhotoFaces& faces, int choice, const char* path) {
  PhotoStart start;
  // Set before the checks, so a refused start still reports how many faces there were.
  start.faceCount = static_cast<int>(faces.search.faces.size());
  if (!faces.ok) {
    start.message = faces.message;
    return start;
  }
  // `choice` counts from 0 but the message from 1: choice 2 of 2 faces reads "there is no face 3
  // (the photo shows 2)".
  if (choice < 0 || choice >= start.faceCount) {
    start.message = Named(path, "there is no face " + std::to_string(choice + 1) +
                                    " (the photo shows " + std::to_string(start.faceCount) + ")");
    return start;
  }
  start.chosen = choice;
  start.face = faces.search.faces[static_cast<std::size_t>(choice)];
  // An empty string means the face can be fitted; any other is the reason it cannot.
  const std::string problem = CheckFoundFace(start.face);
  if (!problem.empty()) {
    start.message = Named(path, problem);
    return start;
  }
  start.fit = FitFace(start.face, &faces.image);
  start.ok = true;
  return start;
}

void PhotoStartFaces(const FaceFeatures& fitted, const StartFaces& usual, StartFaces& out) {
  // Copied whole first, so that everything but the faces stays as in `usual`.
  out = usual;
  for (int n = 0; n < kStartFaceCount; ++n) out.face[n] = fitted;
}

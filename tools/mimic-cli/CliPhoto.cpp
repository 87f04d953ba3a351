// The photo path of mimic-cli over photo/: the model is loaded once per process.
#include "CliPhoto.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "CliMessages.h"
#include "CliRun.h"
#include "FaceBuilder.h"
#include "FaceDataReader.h"
#include "FaceInfoWriter.h"
#include "PhotoStart.h"

namespace {

// Turns a photo into printed landmarks, a folder of face files or a fresh run. The three commands
// share FindFaces, which decodes the photo, loads the model and searches for faces; the fit and
// the run go on through FitChosen, which picks one face and fits it. Each helper says its own
// reason on stderr, so a caller that gets ok false or nullptr only passes the failure on and must
// not complain a second time.
constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitFatal = 255;

std::unique_ptr<FaceFinder> LoadFinder() {
  std::string message;
  auto finder = FaceFinder::Load(LandmarkModelPath(), &message);
  if (finder == nullptr) Complain(message.c_str());
  return finder;
}

// The printf results are not looked at, so lost output shows only here: buffered text may fail
// first at the flush, and ferror remembers an earlier failed write. A command that prints has to
// end with this, or a full disk would still give status 0.
int Flushed() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Complain("cannot write the output");
    return kExitWriteFailed;
  }
  return kExitOk;
}

// The photo read, then the model loaded (a photo refused costs no load), then its faces; ok
// false once the reason is said.
PhotoFaces FindFaces(const char* path) {
  PhotoFaces faces;
  PhotoDecode decoded = LoadPhoto(path);
  if (!decoded.ok) {
    Complain(decoded.message.c_str());
    return faces;
  }
  auto finder = LoadFinder();
  if (finder == nullptr) return faces;
  // The decoded image is given up here; from now on the photo's size and orientation are read from
  // faces.image.
  faces = FindFacesIn(std::move(decoded.image), *finder, path);
  if (!faces.ok) Complain(faces.message.c_str());
  return faces;
}

// The chosen face of the photo fitted; ok false once the reason is said.
PhotoStart FitChosen(const CliOptions& o, const char* path) {
  PhotoStart start;
  const PhotoFaces faces = FindFaces(path);
  if (!faces.ok) return start;
  // --face counts from 1 while the fit takes an index from 0, so --face 2 becomes index 1. Both 0
  // (no choice made) and 1 become index 0; only 0 leads to the notice below.
  start = FitPhotoFace(faces, o.face > 0 ? o.face - 1 : 0, path);
  if (!start.ok) {
    Complain(start.message.c_str());
  } else if (start.faceCount > 1 && o.face == 0) {
    const std::string text = std::string("'") + path + "' shows " +
                             std::to_string(start.faceCount) +
                             " faces; the largest was taken (--face N chooses another)";
    // A notice, not a failure: start.ok stays true and the fit is used.
    Complain(text.c_str());
  }
  return start;
}

std::string Hex(ColorRef c) {
  // Room for '#', six digits and the closing zero: 255, 128, 0 gives "#FF8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

}  // namespace

int PrintPhotoLandmarks(const CliOptions& o) {
  const char* path = o.file.c_str();
  const PhotoFaces faces = FindFaces(path);
  if (!faces.ok) return kExitFatal;
  const int count = static_cast<int>(faces.search.faces.size());
  // With two faces --face 3 is refused, before anything is printed on stdout. A value of 0 passes
  // and lists every face.
  if (o.face > count) {
    const std::string text = std::string("'") + path + "': there is no face " +
                             std::to_string(o.face) + " (the photo shows " + std::to_string(count) +
                             ")";
    Complain(text.c_str());
    return kExitFatal;
  }
  std::printf("photo %d %d orientation %d\nfaces %d\n", faces.image.photoWidth,
              faces.image.photoHeight, faces.image.orientation, count);
  for (int n = 0; n < count; ++n) {
    if (o.face > 0 && n != o.face - 1) continue;
    const FoundFace& f = faces.search.faces[static_cast<std::size_t>(n)];
    // A face that fails this check is still listed with its points; the reason goes on its line
    // and the exit status does not change.
    const std::string problem = CheckFoundFace(f);
    // Faces are numbered from 1 here, so a printed number can be given back to --face as it is.
    std::printf("face %d box %.0f %.0f %.0f %.0f turn %.3f%s%s\n", n + 1, f.left, f.top, f.right,
                f.bottom, FaceTurn(f), problem.empty() ? "" : " refused: ", problem.c_str());
    for (int k = 0; k < kLandmarkCount; ++k) {
      std::printf("point %d %.1f %.1f\n", k, f.points[k].x, f.points[k].y);
    }
  }
  return Flushed();
}

int WritePhotoFit(const CliOptions& o) {
  // Fitting comes before the folder is made, so a refused photo leaves no empty folder behind.
  const PhotoStart start = FitChosen(o, o.file.c_str());
  if (!start.ok) return kExitFatal;
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(o.fitDir, error);
  // The error code is tested and not the returned bool, which is also false when the folder was
  // already there.
  if (error) {
    Complain(("cannot make the folder '" + o.fitDir + "': " + error.message()).c_str());
    return kExitWriteFailed;
  }
  KamiyousoData hairElements;
  HairElementDescription defaults;
  // The hair elements are built from the table's default values; nothing from the photo goes into
  // them.
  for (int k = 0; k < kHairElementParameterCount; ++k) {
    defaults.value[k] = kHairElementParameterTable[k].defaultValue;
  }
  BuildHairElements(defaults, hairElements);
  const std::string face = (fs::path(o.fitDir) / "face.txt").string();
  const std::string hair = (fs::path(o.fitDir) / "haegiwa.txt").string();
  const std::string elements = (fs::path(o.fitDir) / "kamiyouso.txt").string();
  // The && stops at the first file that fails; the files written before it stay in the folder.
  const bool written = WriteFaceText(face.c_str(), start.fit.face) == TextWriteStatus::kOk &&
                       WriteHaegiwaText(hair.c_str(), start.fit.haegiwa) == TextWriteStatus::kOk &&
                       WriteKamiyousoText(elements.c_str(), hairElements) == TextWriteStatus::kOk;
  if (!written) {
    Complain(("cannot write the face files into '" + o.fitDir + "'").c_str());
    return kExitWriteFailed;
  }
  if (start.fit.colorsSampled) {
    std::printf("skin %s hair %s\n", Hex(start.fit.skin).c_str(), Hex(start.fit.hair).c_str());
  }
  for (const std::string& note : start.fit.notes) std::printf("note: %s\n", note.c_str());
  return Flushed();
}

std::unique_ptr<RunState> StartRunFromPhoto(const CliOptions& o, const char* dataDir) {
  auto usual = std::make_unique<StartFaces>();
  // The usual faces are read first, so a bad data folder is reported before a photo is decoded or
  // the model loaded.
  if (const Message failure = ReadStartFaces(*usual, dataDir)) {
    Complain(failure);
    return nullptr;
  }
  const PhotoStart start = FitChosen(o, o.photo.c_str());
  if (!start.ok) return nullptr;
  auto faces = std::make_unique<StartFaces>();
  PhotoStartFaces(start.fit.face, *usual, *faces);
  auto run = std::make_unique<RunState>(*faces, SystemClockSeconds);
  if (const Message& failure = run->LoadError()) {
    Complain(failure);
    return nullptr;
  }
  // Only the last part of the path is kept: "shots/a.jpg" gives "a.jpg".
  run->photoName = std::filesystem::path(o.photo).filename().string();
  // Both the option and a successful sampling are needed; otherwise the run keeps the colours it
  // was built with.
  if (o.photoColors && start.fit.colorsSampled) {
    run->colors[kSkinColor] = start.fit.skin;
    run->colors[kHairColor] = start.fit.hair;
  }
  return run;
}

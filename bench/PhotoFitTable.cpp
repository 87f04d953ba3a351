// photo_fit_table: how closely the face fitted to a photo draws like it, against the nearest of
// the 24 starting faces, on a photo and its mirrored, turned, scaled and darkened versions.
// Prints a Markdown table; with --pictures DIR also writes, per case, the photo with its
// landmarks (green) and the fitted drawing's points (red) beside the drawing.
//
//   photo_fit_table [--data DIR] [--pictures DIR [--hair N]] [PHOTO...]
//
// The pictures draw the fit under starting face N's hair (default 21, a chin-length bob).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FaceDataReader.h"
#include "FaceRenderer.h"
#include "FitAccuracy.h"
#include "PhotoStart.h"
#include "PhotoVariants.h"
#include "PictureFiles.h"
#include "RasterSurface.h"

namespace {

// A named way of making one test picture from the loaded photo. The name is printed as it stands
// in the table's case column, and the plain function pointer means the entries of kVariants must
// be lambdas without captures.
struct Variant {
  const char* name;
  PhotoImage (*make)(const PhotoImage&);
};
const Variant kVariants[] = {
    {"as it is", [](const PhotoImage& p) { return p; }},
    {"mirrored", [](const PhotoImage& p) { return MirroredPhoto(p); }},
    {"turned +10°", [](const PhotoImage& p) { return TurnedPhoto(p, 10); }},
    {"turned -10°", [](const PhotoImage& p) { return TurnedPhoto(p, -10); }},
    {"scaled ½", [](const PhotoImage& p) { return ScaledPhoto(p, 0.5); }},
    {"scaled 2×", [](const PhotoImage& p) { return ScaledPhoto(p, 2); }},
    {"darkened (×0.35)", [](const PhotoImage& p) { return DarkenedPhoto(p, 0.35); }},
};

// Generation 0's record n of these starting faces.
std::vector<Individual> Population(const StartFaces& faces) {
  // Sized in full beforehand, since the builder gets only a bare pointer and cannot grow the
  // vector.
  std::vector<Individual> records(kPopulationSize);
  BuildStartPopulation(faces, records.data());
  return records;
}

// Paints a 5 x 5 square without its four corners: a corner has 2*2 + 2*2 = 8 > 5, while (2, 1)
// gives exactly 5 and stays. Pixels outside the picture are dropped, and w serves as the row
// length too, so px must hold w * h pixels without padding.
void Dot(std::vector<std::uint32_t>& px, int w, int h, double x, double y, std::uint32_t c) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const int xx = static_cast<int>(std::lround(x)) + dx,
                yy = static_cast<int>(std::lround(y)) + dy;
      if (xx >= 0 && yy >= 0 && xx < w && yy < h && dx * dx + dy * dy <= 5) px[yy * w + xx] = c;
    }
  }
}

// Photo crop (square around the face, 400 pixels) | the drawing at 400.
void WritePicture(const std::string& path, const PhotoImage& im, const FoundFace& face,
                  const FitError& error, Individual record) {
  constexpr int kSide = 400;
  // White from the start, so crop pixels that fall outside the photo stay white.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kSide) * 2 * kSide, 0xFFFFFFFF);
  const double cx = (face.left + face.right) / 2,
               cy = (face.top + face.bottom) / 2 - 0.15 * (face.bottom - face.top);
  const double span = 2.3 * (face.right - face.left);  // photo pixels across the crop
  const double k = kSide / span;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Runs backwards from crop pixel to photo pixel, so that no crop pixel is missed. The halves
      // convert between pixel centres and indices, and im.scale leads from the face's units to the
      // image's own pixels. With a face from 100 to 300 and scale 1, span is 460 and k about 0.87:
      // x = 200 gives 200.08, column 200, while x = 0 gives about -29.9 and is skipped.
      const double sx = (cx - span / 2 + (x + 0.5) / k) / im.scale - 0.5;
      const double sy = (cy - span / 2 + (y + 0.5) / k) / im.scale - 0.5;
      const int ix = static_cast<int>(std::lround(sx)), iy = static_cast<int>(std::lround(sy));
      if (ix < 0 || iy < 0 || ix >= im.width || iy >= im.height) continue;
      const unsigned char* s = &im.rgb[(static_cast<std::size_t>(iy) * im.width + ix) * 3];
      px[static_cast<std::size_t>(y) * 2 * kSide + x] =
          0xFF000000u | (s[0] << 16) | (s[1] << 8) | s[2];
    }
  }
  // The forward mapping for landmarks and drawn points. It leaves im.scale out because these share
  // the units of the face's box, from which cx and span come.
  auto toCrop = [&](Point p) {
    return Point{(p.x - (cx - span / 2)) * k, (p.y - (cy - span / 2)) * k};
  };
  for (int i = 0; i < kLandmarkCount; ++i) {
    const Point c = toCrop(face.points[i]);
    Dot(px, 2 * kSide, kSide, c.x, c.y, 0xFF00C000);
  }
  // Drawn after the landmarks, so red covers green where the two meet. Dots reaching past the
  // crop's right edge land in the other half, which the drawing's copy below overwrites; that copy
  // has to stay last.
  for (int i = 0; i < kFitPointCount; ++i) {
    const Point c = toCrop(error.OnPhoto(error.drawn[i]));
    Dot(px, 2 * kSide, kSide, c.x, c.y, 0xFFE00000);
  }
  RasterSurface surface(kSide, kSide);
  surface.Clear(0xFFFFFF);
  DrawIndividual(record, surface, kSide / 2, kSide / 2, kSide, 2);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      px[static_cast<std::size_t>(y) * 2 * kSide + kSide + x] =
          surface.Pixels()[y * surface.Stride() + x];
    }
  }
  PictureView view{px.data(), 2 * kSide, kSide, 2 * kSide};
  if (!WritePng(view, path.c_str())) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = MIMIC_SOURCE_DIR "/Data", pictures;
  // Counted from 1, as the table's "which" column is; text that is no number becomes 0 in atoi and
  // so falls back to 21.
  int hair = 21;
  std::vector<std::string> photos;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) {
      pictures = argv[++i];
    } else if (std::strcmp(argv[i], "--hair") == 0 && i + 1 < argc) {
      hair = std::atoi(argv[++i]);
      if (hair < 1 || hair > kStartFaceCount) hair = 21;
    } else {
      photos.push_back(argv[i]);
    }
  }
  if (photos.empty()) photos.push_back(MIMIC_SOURCE_DIR "/tests/data/photo/astronaut.png");
  std::string message;
  auto finder = FaceFinder::Load(LandmarkModelPath(), &message);
  if (finder == nullptr) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  auto usual = std::make_unique<StartFaces>();
  if (const Message failure = ReadStartFaces(*usual, dataDir.c_str())) {
    std::fprintf(stderr, "cannot read the starting faces in %s\n", dataDir.c_str());
    return 1;
  }
  const std::vector<Individual> starting = Population(*usual);
  std::printf(
      "| photo | case | fitted: mean | fitted: worst | nearest starting face: mean | which | "
      "fitted / nearest |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  // Counts cases without a face and cases over the error limits; any such case makes the exit
  // status 2, but the table is still finished.
  int failures = 0;
  for (const std::string& path : photos) {
    PhotoDecode decoded = LoadPhoto(path.c_str());
    if (!decoded.ok) {
      std::fprintf(stderr, "%s\n", decoded.message.c_str());
      return 1;
    }
    // Without a slash find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    const std::string base = path.substr(path.find_last_of('/') + 1);
    // Numbers the picture files. A case with no face skips the increment, so the numbers follow
    // the cases that were measured, not the positions in kVariants.
    int index = 0;
    for (const Variant& v : kVariants) {
      const PhotoImage image = v.make(decoded.image);
      const FaceSearch search = finder->Find(image);
      if (search.faces.empty()) {
        std::printf("| %s | %s | no face found | | | | |\n", base.c_str(), v.name);
        ++failures;
        continue;
      }
      const FoundFace& face = search.faces[0];
      const PhotoFit fit = FitFace(face, &image);
      auto mine = std::make_unique<StartFaces>();
      PhotoStartFaces(fit.face, *usual, *mine);
      const std::vector<Individual> fitted = Population(*mine);
      // Record 0 supplies the errors and the red dots, whereas the picture's right half shows
      // record hair - 1.
      const FitError error = MeasureFit(fitted[0], face.points);
      double nearest = 1e9;
      int which = 0;
      for (int n = 0; n < kStartFaceCount; ++n) {
        const double e = MeasureFit(starting[n], face.points).mean;
        // The strict comparison keeps the lowest-numbered face on a tie.
        if (e < nearest) nearest = e, which = n + 1;
      }
      std::printf("| %s | %s | %.1f %% | %.1f %% | %.1f %% | %d | %.2f |\n", base.c_str(), v.name,
                  100 * error.mean, 100 * error.worst, 100 * nearest, which, error.mean / nearest);
      // A fit must meet both limits: with the nearest face at 8 % it may reach 4 %, with the
      // nearest at 12 % the fixed 5 % decides.
      if (error.mean > 0.05 || error.mean > 0.5 * nearest) ++failures;
      if (!pictures.empty()) {
        WritePicture(
            pictures + "/" + base.substr(0, base.find('.')) + "-" + std::to_string(index) + ".png",
            image, face, error, fitted[hair - 1]);
      }
      ++index;
    }
  }
  std::printf(
      "\nerrors: mean distance of the 28 points as a share of the distance between the eye "
      "centres\n");
  return failures == 0 ? 0 : 2;
}

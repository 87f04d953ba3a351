// Fuzz target: the photo path. The first byte chooses what the rest is: a photo file's bytes
// (decoded within a pixel cap lowered to keep each run short; what decodes and is small is
// searched for faces and each face fitted), or 68 landmarks anywhere in a 4000-pixel square
// (fitted, built and drawn, the fit measured). Nothing may crash, read or write outside a
// buffer, leave a non-finite parameter or hand out a picture larger than the working cap.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FaceDataReader.h"
#include "FitAccuracy.h"
#include "PhotoStart.h"

namespace {

constexpr long long kFuzzPixels = 2'000'000;
constexpr long long kSearchedPixels = 200 * 200;

const FaceFinder* Finder() {
  static const std::unique_ptr<FaceFinder> finder = [] {
    std::string message;
    return FaceFinder::Load(LandmarkModelPath(), &message);
  }();
  return finder.get();
}

const StartFaces& Usual() {
  static const std::unique_ptr<StartFaces> faces = [] {
    auto f = std::make_unique<StartFaces>();
    if (ReadStartFaces(*f, MIMIC_SOURCE_DIR "/Data")) std::abort();
    return f;
  }();
  return *faces;
}

void FitAndDraw(const FoundFace& face, const PhotoImage* image) {
  (void)CheckFoundFace(face);
  const PhotoFit fit = FitFace(face, image);
  for (double v : fit.description.value) {
    if (!std::isfinite(v)) std::abort();
  }
  auto faces = std::make_unique<StartFaces>();
  PhotoStartFaces(fit.face, Usual(), *faces);
  std::vector<Individual> records(kPopulationSize);
  if (!BuildStartPopulation(*faces, records.data())) {
    (void)MeasureFit(records[0], face.points);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  if ((data[0] & 1) == 0) {
    const PhotoDecode d = DecodePhoto(data + 1, size - 1, kFuzzPixels);
    if (!d.ok) {
      if (d.message.empty() || !d.image.rgb.empty()) std::abort();
      return 0;
    }
    const PhotoImage& im = d.image;
    if (im.width < 1 || im.height < 1 ||
        im.rgb.size() != static_cast<std::size_t>(im.width) * im.height * 3 ||
        static_cast<long long>(im.width) * im.height > kMaxWorkingPixels) {
      std::abort();
    }
    if (static_cast<long long>(im.width) * im.height <= kSearchedPixels && Finder() != nullptr) {
      for (const FoundFace& face : Finder()->Find(im).faces) FitAndDraw(face, &im);
    }
    return 0;
  }
  FuzzedDataProvider provider(data + 1, size - 1);
  FoundFace face;
  for (Point& p : face.points) {
    p.x = provider.ConsumeFloatingPointInRange<double>(-2000, 2000);
    p.y = provider.ConsumeFloatingPointInRange<double>(-2000, 2000);
  }
  face.workingWidth = provider.ConsumeFloatingPointInRange<double>(0, 4000);
  FitAndDraw(face, nullptr);
  return 0;
}

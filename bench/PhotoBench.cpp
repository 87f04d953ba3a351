// The photo path's speed once the model is loaded: faces, landmarks and the fit of a
// 2-megapixel photo (the astronaut scaled to 1414 x 1414), with and without decoding its PNG,
// against the model's load (the cost the program hides behind its progress indication).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FaceFit.h"
#include "PhotoStart.h"
#include "PhotoVariants.h"
#include "PictureFiles.h"

namespace {

const PhotoImage& TwoMegapixels() {
  static const PhotoImage image = [] {
    PhotoDecode d = LoadPhoto(MIMIC_SOURCE_DIR "/tests/data/photo/astronaut.png");
    return ScaledPhoto(d.image, 1414.0 / 512);
  }();
  return image;
}

const FaceFinder& Finder() {
  static const std::unique_ptr<FaceFinder> finder = FaceFinder::Load(LandmarkModelPath(), nullptr);
  return *finder;
}

// The 2-megapixel photo as a PNG file, written once.
const std::string& TwoMegapixelFile() {
  static const std::string path = [] {
    const PhotoImage& im = TwoMegapixels();
    std::vector<std::uint32_t> px(static_cast<std::size_t>(im.width) * im.height);
    for (std::size_t i = 0; i < px.size(); ++i) {
      px[i] = 0xFF000000u | (im.rgb[i * 3] << 16) | (im.rgb[i * 3 + 1] << 8) | im.rgb[i * 3 + 2];
    }
    const std::string file = "/tmp/mimic-photo-bench-2mp.png";
    WritePng(PictureView{px.data(), im.width, im.height, im.width}, file.c_str());
    return file;
  }();
  return path;
}

void LandmarksAndFit(benchmark::State& state) {
  const PhotoImage& image = TwoMegapixels();
  const FaceFinder& finder = Finder();
  for (auto _ : state) {
    const FaceSearch search = finder.Find(image);
    PhotoFit fit = FitFace(search.faces.at(0), &image);
    benchmark::DoNotOptimize(fit);
  }
}
BENCHMARK(LandmarksAndFit)->Unit(benchmark::kMillisecond);

void DecodeLandmarksAndFit(benchmark::State& state) {
  const std::string& file = TwoMegapixelFile();
  const FaceFinder& finder = Finder();
  for (auto _ : state) {
    const PhotoFaces faces = FindPhotoFaces(file.c_str(), finder);
    PhotoStart start = FitPhotoFace(faces, 0, file.c_str());
    benchmark::DoNotOptimize(start);
  }
}
BENCHMARK(DecodeLandmarksAndFit)->Unit(benchmark::kMillisecond);

void ModelLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto finder = FaceFinder::Load(LandmarkModelPath(), nullptr);
    benchmark::DoNotOptimize(finder);
  }
}
BENCHMARK(ModelLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// facegen-view: pictures of the starting faces while designing them, from a data folder.
//
//   facegen-view DATA_DIR sheet CELL FILE      the 24 faces in the 6 x 4 grid
//   facegen-view DATA_DIR face N SIZE FILE     face N (1..24) alone, SIZE x SIZE
//
// Faces are loaded as the program loads them (normalised, relative sets) and drawn with the
// default colours; FILE is PNG or BMP by its extension.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ColorSet.h"
#include "FaceRenderer.h"
#include "GenerationArchive.h"
#include "RasterSurface.h"

namespace {
int LineWidthFor(int size) {
  return 1 - static_cast<int>(size * (-0.005384615384615384));
}

int Usage() {
  std::fprintf(stderr,
               "usage: facegen-view DATA_DIR sheet CELL FILE\n"
               "       facegen-view DATA_DIR face N SIZE FILE\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return Usage();
  const std::string command = argv[2];
  auto archive = std::make_unique<GenerationArchive>();
  if (const char* error = archive->LoadGenerationZero(argv[1])) {
    std::fprintf(stderr, "facegen-view: %s\n", error);
    return 1;
  }
  const ColorSet colors = kDefaultColors;
  archive->SetColors(&colors);
  if (command == "sheet" && argc == 5) {
    const int cell = std::atoi(argv[3]);
    RasterSurface surface(6 * cell, 4 * cell);
    surface.Clear(colors[kBackgroundColor]);
    archive->DrawPage(surface, 0, 0, cell, LineWidthFor(cell));
    return surface.SaveImage(argv[4]) ? 0 : 1;
  }
  if (command == "face" && argc == 6) {
    const int n = std::atoi(argv[3]);
    const int size = std::atoi(argv[4]);
    if (n < 1 || n > 24 || size < 1) return Usage();
    RasterSurface surface(size, size);
    surface.Clear(colors[kBackgroundColor]);
    DrawIndividual(archive->At(0, n - 1), surface, size / 2, size / 2, size, LineWidthFor(size));
    return surface.SaveImage(argv[5]) ? 0 : 1;
  }
  return Usage();
}

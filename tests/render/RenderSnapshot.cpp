// Draws a face fixture on the raster surface and saves it, for looking at the drawing:
// render-snapshot FIXTURE SIZE FILE.png
#include <cstdio>
#include <cstdlib>

#include "Layout.h"
#include "RasterSurface.h"
#include "RenderTestSupport.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render-snapshot FIXTURE SIZE FILE\n");
    return 2;
  }
  Individual record = LoadFaceFixture(argv[1]);
  const int size = std::atoi(argv[2]);
  RasterSurface surface(size, size);
  surface.Clear(kDefaultColors[kBackgroundColor]);
  DrawIndividual(record, surface, size / 2, size / 2, size, LineWidthForSize(size));
  return surface.SaveImage(argv[3]) ? 0 : 1;
}

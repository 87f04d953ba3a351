// Face and page pictures through the raster surface.
#include "Pictures.h"

#include "Layout.h"
#include "PageDrawing.h"
#include "RasterSurface.h"

// Renders faces into an off-screen raster surface of exactly the picture's size and saves it,
// passing the save's success back to the caller.
bool WriteFacePicture(Individual& record, int side, int lineWidth, const char* path) {
  RasterSurface surface(side, side);
  DrawFaceAlone(record, surface, side, lineWidth);
  return surface.SaveImage(path);
}

bool WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* path) {
  const int width = kGridColumns * cellSize;
  const int height = kGridRows * cellSize;
  RasterSurface surface(width, height);
  // Record 0 supplies the background for the whole sheet, and a null colour pointer falls back to
  // the defaults.
  const ColorSet* colors = archive.At(g, 0).colors;
  FillBackground(surface, (colors != nullptr ? *colors : kDefaultColors)[kBackgroundColor], width,
                 height);
  DrawPage(archive, surface, g, 0, cellSize, LineWidthForSize(cellSize));
  return surface.SaveImage(path);
}

// render and sheet through the raster surface, when the build has it.
#include "CliPictures.h"

#include "FaceRenderer.h"

#if MIMIC_CLI_HAS_RASTER
// The model headers come before Qt's: ColorSet has a member named like Qt's `slots` keyword.
#include "RasterSurface.h"
#endif

// Accepts any size from 0 up and returns at least 1, because faces need a visible line even when
// small.
int LineWidthForSize(int size) {
  // The factor is negative and the cast drops the fraction toward zero, so subtracting adds the
  // rounded-down share: size 400 gives -2.15, cut to -2, hence width 3; size 150 gives -0.81, cut
  // to 0, hence width 1.
  return 1 - static_cast<int>(size * (-0.005384615384615384));
}

#if MIMIC_CLI_HAS_RASTER

namespace {

// A null `colors` falls back to kDefaultColors, so a record without a colour set still gets a
// background.
void FillBackground(DrawSurface& surface, const ColorSet* colors, int width, int height) {
  const ColorSet& c = colors ? *colors : kDefaultColors;
  const GdiHandle brush = surface.CreateSolidBrush(c[kBackgroundColor]);
  surface.FillRect(0, 0, width, height, brush);
  surface.DeleteObject(brush);
}

std::string Save(const RasterSurface& surface, const char* file) {
  if (surface.SaveImage(file)) return "";
  return std::string("cannot write the picture '") + file + "'";
}

}  // namespace

std::string WriteFacePicture(const Individual& record, int size, const char* file) {
  // Drawing rewrites the record it is given, so the caller's const record is drawn through a copy.
  Individual copy = record;
  RasterSurface surface(size, size);
  FillBackground(surface, copy.colors, size, size);
  // Integer division: a size of 301 centres the face at 150, not 150.5.
  const double centre = size / 2;
  DrawIndividual(copy, surface, centre, centre, size, LineWidthForSize(size));
  return Save(surface, file);
}

std::string WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* file) {
  const int width = kGridColumns * cellSize;
  const int height = kGridRows * cellSize;
  RasterSurface surface(width, height);
  // Record 0's colour set supplies the background of the whole sheet.
  FillBackground(surface, archive.At(g, 0).colors, width, height);
  archive.DrawPage(surface, g, 0, cellSize, LineWidthForSize(cellSize));
  return Save(surface, file);
}

#else

std::string WriteFacePicture(const Individual&, int, const char*) {
  return "pictures need the Qt raster surface, which this build does not have";
}

std::string WriteSheetPicture(GenerationArchive&, int, int, const char*) {
  return "pictures need the Qt raster surface, which this build does not have";
}

#endif

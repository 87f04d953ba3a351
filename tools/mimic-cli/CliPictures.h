// Pictures written by mimic-cli (render, sheet). They need the raster surface of the Qt side;
// a build without it reports that instead.
#pragma once

#include <string>

#include "GenerationArchive.h"
#include "Individual.h"

// The face alone on the background colour, as the preview and the export draw it. Returns an
// empty string or what went wrong.
std::string WriteFacePicture(const Individual& record, int size, const char* file);

// Page 0 of generation g as the population view paints it with cells of `cellSize`:
// 6 x 4 cells, background, faces (drawn through the archive, as the view draws them).
std::string WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* file);

// Line width of faces drawn at `size`: 1 + floor(size * 7/1300).
int LineWidthForSize(int size);

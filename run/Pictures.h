// Picture files made from the run's drawings: one face alone, and a page as the grid shows it.
#pragma once

#include "GenerationArchive.h"
#include "Individual.h"

// The face alone on its background, side x side, drawn with lineWidth (the record is drawn, so
// its absolute sets change). False when the file cannot be written.
bool WriteFacePicture(Individual& record, int side, int lineWidth, const char* path);

// Page 0 of generation g as the population view paints it with cells of `cellSize`: 6 x 4
// cells, background, faces (drawn through the archive, as the view draws them), no frames.
bool WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* path);

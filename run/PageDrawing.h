// What the views and the pictures draw around the faces: the background, a page of the 6 x 4
// grid, the frames of marked faces, and one face alone on its background.
#pragma once

#include <functional>

#include "ColorSet.h"
#include "DrawSurface.h"
#include "GenerationArchive.h"
#include "Individual.h"
#include "SelectionRecord.h"

// The rectangle 0, 0, width, height in the colour.
void FillBackground(DrawSurface& surface, ColorRef colour, int width, int height);

// Draws records (g, page*24 + k), k = 0..23, row by row into the 6 x 4 grid of cells of side
// cellSize, each through the face renderer (which rewrites parts of the records) and clipped
// to its cell. Leaves the surface with no clip rectangle.
void DrawPage(GenerationArchive& archive, DrawSurface& surface, int g, int page, int cellSize,
              int lineWidth);

// Makes the face to draw from a record (a caricature of it, say).
using FaceCopier = std::function<void(const Individual& record, Individual& face)>;
// The same page drawn from copies that `copy` makes of the records; the archive is not touched.
void DrawPageCopies(const GenerationArchive& archive, DrawSurface& surface, int g, int page,
                    int cellSize, int lineWidth, const FaceCopier& copy);
// One square frame of pen width `width`, inset by `width` inside the cell.
void DrawCellFrame(DrawSurface& surface, int cell, ColorRef colour, int cellSize, int width);
// The frames of lists[newest]'s entries that lie on the viewed generation and page, in the
// selection frame colour; none while the record is fresh.
void DrawSelectionFrames(DrawSurface& surface, const SelectionRecord& selection,
                         const ColorSet& colors, int viewed, int page, int newest, int cellSize,
                         int frameWidth);

// The face alone, as the preview's square and the exported pictures show it: a side x side
// picture on the background colour of the record's colours (the defaults without), the face at
// its centre.
void DrawFaceAlone(Individual& record, DrawSurface& surface, int side, int lineWidth);

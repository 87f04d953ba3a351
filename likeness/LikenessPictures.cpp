// Sheets of faces in rows, drawn through the raster surface.
#include "LikenessPictures.h"

#include <algorithm>

#include "FaceRenderer.h"
#include "Layout.h"
#include "RasterSurface.h"

// Lays the rows out as a grid of square cells on one white surface, draws each face clipped to its
// cell and saves the surface. The widest row sets the width, so shorter rows end in white cells.
bool WriteLikenessSheet(const std::vector<LikenessSheetRow>& rows, int cellSize,
                        const std::string& path) {
  std::size_t columns = 0;
  for (const LikenessSheetRow& row : rows) columns = std::max(columns, row.size());
  RasterSurface surface(static_cast<int>(columns) * cellSize,
                        static_cast<int>(rows.size()) * cellSize);
  surface.Clear(MakeColorRef(255, 255, 255));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // A null entry keeps its column and leaves the cell white.
      if (rows[r][c] == nullptr) continue;
      Individual face = *rows[r][c];
      face.colors = nullptr;
      const int left = static_cast<int>(c) * cellSize, top = static_cast<int>(r) * cellSize;
      // Keeps strokes out of the neighbouring cells: at size 120, row 1, column 2 starts at x 240,
      // y 120.
      surface.SetClipRect(left, top, left + cellSize, top + cellSize);
      DrawIndividual(face, surface, left + cellSize / 2, top + cellSize / 2, cellSize,
                     LineWidthForSize(cellSize));
    }
  }
  surface.ClearClipRect();
  return surface.SaveImage(path.c_str());
}

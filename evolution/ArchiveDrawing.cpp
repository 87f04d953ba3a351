// Drawing one page of a generation into the 6 x 4 grid.
#include "FaceRenderer.h"
#include "GenerationArchive.h"

void GenerationArchive::DrawPage(DrawSurface& surface, int g, int page, int cellSize,
                                 int lineWidth) {
  const int d = cellSize / 2;
  for (int k = 0; k < kPageSize; ++k) {
    const double centreX = d + (k % kGridColumns) * 2 * d;
    const double centreY = d + (k / kGridColumns) * 2 * d;
    DrawIndividual(At(g, page * kPageSize + k), surface, centreX, centreY, cellSize, lineWidth);
  }
}

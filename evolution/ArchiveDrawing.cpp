// Drawing one page of a generation into the 6 x 4 grid.
#include "FaceRenderer.h"
#include "GenerationArchive.h"

void GenerationArchive::DrawPage(DrawSurface& surface, int g, int page, int cellSize,
                                 int lineWidth) {
  const int d = cellSize / 2;
  for (int k = 0; k < kPageSize; ++k) {
    const int left = (k % kGridColumns) * 2 * d;
    const int top = (k / kGridColumns) * 2 * d;
    // A face whose points have drifted far out is cut at the edge of its own square rather than
    // painted over its neighbours. The square is the cell (cell sizes are even in the views).
    surface.SetClipRect(left, top, left + 2 * d, top + 2 * d);
    DrawIndividual(At(g, page * kPageSize + k), surface, left + d, top + d, cellSize, lineWidth);
  }
  surface.ClearClipRect();
}

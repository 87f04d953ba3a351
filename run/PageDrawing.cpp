// Drawing pages, frames and single faces.
#include "PageDrawing.h"

#include "FaceRenderer.h"

// The brush lives for this one fill only: it is made, used and deleted here, so a caller hands
// over just a colour. The fill covers the whole rectangle, so it has to come before the faces.
void FillBackground(DrawSurface& surface, ColorRef colour, int width, int height) {
  const GdiHandle brush = surface.CreateSolidBrush(colour);
  surface.FillRect(0, 0, width, height, brush);
  surface.DeleteObject(brush);
}

namespace {

// A face drawn in cell k of the 6 x 4 grid. A face whose points have drifted far out is cut at
// the edge of its own square rather than painted over its neighbours. The square is the cell
// (cell sizes are even in the views).
void DrawInCell(Individual& record, DrawSurface& surface, int k, int cellSize, int lineWidth) {
  // Working from half a cell keeps the centre on a whole pixel. With cellSize 150, cell 8 is
  // column 2, row 1: left 300, top 150, centre (375, 225).
  const int d = cellSize / 2;
  const int left = (k % kGridColumns) * 2 * d;
  const int top = (k / kGridColumns) * 2 * d;
  // The clip is still set on return; the page loops clear it once, after their last cell.
  surface.SetClipRect(left, top, left + 2 * d, top + 2 * d);
  DrawIndividual(record, surface, left + d, top + d, cellSize, lineWidth);
}

}  // namespace

void DrawPage(GenerationArchive& archive, DrawSurface& surface, int g, int page, int cellSize,
              int lineWidth) {
  for (int k = 0; k < kPageSize; ++k) {
    DrawInCell(archive.At(g, page * kPageSize + k), surface, k, cellSize, lineWidth);
  }
  surface.ClearClipRect();
}

void DrawPageCopies(const GenerationArchive& archive, DrawSurface& surface, int g, int page,
                    int cellSize, int lineWidth, const FaceCopier& copy) {
  // One face serves all the cells in turn, so whatever `copy` leaves unset in it carries over from
  // the cell before.
  Individual face;
  for (int k = 0; k < kPageSize; ++k) {
    copy(archive.At(g, page * kPageSize + k), face);
    DrawInCell(face, surface, k, cellSize, lineWidth);
  }
  surface.ClearClipRect();
}

void DrawCellFrame(DrawSurface& surface, int cell, ColorRef colour, int cellSize, int width) {
  const int c = cell % kGridColumns;
  const int r = cell / kGridColumns;
  const int left = c * cellSize + width;
  const int top = r * cellSize + width;
  const int right = (c + 1) * cellSize - width;
  const int bottom = (r + 1) * cellSize - width;
  // The fifth point repeats the first, which closes the square.
  const IntPoint corners[5] = {
      {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  const GdiHandle pen = surface.CreatePen(width, colour);
  const GdiHandle previous = surface.SelectObject(pen);
  surface.Polyline(corners, 5);
  // The earlier pen goes back before ours is deleted, so the surface is not left holding a deleted
  // pen.
  surface.SelectObject(previous);
  surface.DeleteObject(pen);
}

void DrawSelectionFrames(DrawSurface& surface, const SelectionRecord& selection,
                         const ColorSet& colors, int viewed, int page, int newest, int cellSize,
                         int frameWidth) {
  if (!selection.ShowsFrames(newest)) return;
  const SelectionList& list = selection.lists[newest];
  for (int i = 0; i < list.count; ++i) {
    // An entry's position counts through the whole generation: position 30 is cell 6 of page 1.
    // Entries of other generations or pages are passed over.
    if (list.generation[i] == viewed && list.position[i] / kPageSize == page) {
      DrawCellFrame(surface, list.position[i] % kPageSize, colors[kSelectionFrameColor], cellSize,
                    frameWidth);
    }
  }
}

void DrawFaceAlone(Individual& record, DrawSurface& surface, int side, int lineWidth) {
  const ColorSet& colors = record.colors != nullptr ? *record.colors : kDefaultColors;
  FillBackground(surface, colors[kBackgroundColor], side, side);
  // The halving is done in integers, so an odd side still gives a whole-pixel centre: 601 gives
  // 300.0.
  const double centre = static_cast<double>(side / 2);
  DrawIndividual(record, surface, centre, centre, side, lineWidth);
}

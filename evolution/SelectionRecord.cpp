// Marking, unmarking and framing the selected individuals.
#include "SelectionRecord.h"

void SelectionRecord::ToggleSelection(DrawSurface& surface, int g, int page, int cell, int newest,
                                      int cellSize, int frameWidth) {
  if (newest < 0 || newest >= kMaxGenerations) return;
  if (fresh == 1) {
    lists[newest].count = 0;
    fresh = 0;
  }
  const int p = page * kPageSize + cell;
  SelectionList& list = lists[newest];
  const int i = list.Find(g, p);
  if (i >= 0) {
    list.generation[i] = list.generation[list.count - 1];
    list.position[i] = list.position[list.count - 1];
    --list.count;
    DrawCellFrame(surface, cell, Slot(kBackgroundColor), cellSize, frameWidth);
  } else if (list.count < kPopulationSize) {
    list.generation[list.count] = g;
    list.position[list.count] = p;
    ++list.count;
    DrawCellFrame(surface, cell, Slot(kSelectionFrameColor), cellSize, frameWidth);
  }
}

void SelectionRecord::CloseList(int newest) {
  if (fresh == 1 && newest >= 0 && newest < kMaxGenerations) {
    lists[newest].count = 0;
  }
  fresh = 1;
}

bool SelectionRecord::SetHover(int g, int page, int cell) {
  const int p = page * kPageSize + cell;
  const bool changed = !(g == hover.generation[0] && p == hover.position[0]);
  hover.generation[0] = g;
  hover.position[0] = p;
  return changed;
}

void SelectionRecord::DrawSelectionFrames(DrawSurface& surface, int viewed, int page, int newest,
                                          int cellSize, int frameWidth) const {
  if (fresh != 0 || newest < 0 || newest >= kMaxGenerations) return;
  const SelectionList& list = lists[newest];
  for (int i = 0; i < list.count; ++i) {
    if (list.generation[i] == viewed && list.position[i] / kPageSize == page) {
      DrawCellFrame(surface, list.position[i] % kPageSize, Slot(kSelectionFrameColor), cellSize,
                    frameWidth);
    }
  }
}

void DrawCellFrame(DrawSurface& surface, int cell, ColorRef colour, int cellSize, int width) {
  const int c = cell % kGridColumns;
  const int r = cell / kGridColumns;
  const int left = c * cellSize + width;
  const int top = r * cellSize + width;
  const int right = (c + 1) * cellSize - width;
  const int bottom = (r + 1) * cellSize - width;
  const IntPoint corners[5] = {
      {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  const GdiHandle pen = surface.CreatePen(width, colour);
  const GdiHandle previous = surface.SelectObject(pen);
  surface.Polyline(corners, 5);
  surface.SelectObject(previous);
  surface.DeleteObject(pen);
}

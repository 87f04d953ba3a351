// The user's marks: per generation the parents marked while it was the newest, the hovered
// individual and the last output one, and the frames that show the marks.
#pragma once

#include "ColorSet.h"
#include "DrawSurface.h"
#include "SelectionList.h"

struct SelectionRecord {
  // 1 at construction and after each Enter: the next toggle first empties the newest list,
  // and no frames are drawn on repaint while it is 1.
  int fresh = 1;
  // lists[g]: the parents marked while generation g was the newest.
  SelectionList lists[kMaxGenerations];
  SelectionList hover;               // entry 0: the individual last under the mouse
  SelectionList lastOutput;          // entry 0: the individual last output from the grid
  const ColorSet* colors = nullptr;  // the document's working colours (slots 9 and 10)

  // Marks or unmarks (g, page*24 + cell) in lists[newest] and draws or erases its frame at
  // once. Unmarking moves the last entry into the freed place. A list already holding 48
  // entries takes no further entry.
  void ToggleSelection(DrawSurface& surface, int g, int page, int cell, int newest, int cellSize,
                       int frameWidth);
  // Called by Enter before lists[newest] is handed to the breeding step.
  void CloseList(int newest);
  // Records the hovered individual; true if it differs from the previous one.
  bool SetHover(int g, int page, int cell);
  // The frames of lists[newest]'s entries that lie on the viewed generation and page.
  void DrawSelectionFrames(DrawSurface& surface, int viewed, int page, int newest, int cellSize,
                           int frameWidth) const;

 private:
  ColorRef Slot(int slot) const { return colors ? (*colors)[slot] : kDefaultColors[slot]; }
};

// One square frame of pen width `width`, inset by `width` inside the cell.
void DrawCellFrame(DrawSurface& surface, int cell, ColorRef colour, int cellSize, int width);

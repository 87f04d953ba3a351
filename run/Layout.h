// Window geometry of the program: the initial frame and pane sizes computed from the desktop,
// the grid and preview geometry computed from a view's client size, and the hit test of the
// grid. Plain integer arithmetic, no window system, so every formula can be unit-tested.
#pragma once

#include "SelectionList.h"  // kGridColumns, kGridRows, kPageSize

// Sizes of the main frame: the whole desktop width, and its height less a margin for the window
// system's bars.
struct MainFrameLayout {
  int width = 0;
  int height = 0;
};
MainFrameLayout ComputeMainFrameLayout(int desktopWidth, int desktopHeight);

// Sizes of a child frame and the ideal sizes of its panes. The ideal sizes are the raw
// results of the formulas; they may be negative or larger than the frame on some desktops
// (see FitLeadingPane and FitPreviewRow for what the splitters make of them).
struct ChildFrameLayout {
  int childWidth = 0;
  int childHeight = 0;
  int gridPaneWidth = 0;
  int gridPaneHeight = 0;
  int previewPaneHeight = 0;
};
ChildFrameLayout ComputeChildFrameLayout(int desktopWidth, int desktopHeight);

// 1 + floor(size * 7 / 1300), computed as 1 - trunc(size * -(7.0 / 1300)): the line width of
// faces drawn at `size`.
int LineWidthForSize(int size);
// Pen width of the frames of marked faces in cells of side cellSize.
int FrameLineWidth(int cellSize);

// Geometry of the population view, recomputed at every paint from its client size.
struct GridGeometry {
  int width = 0;
  int height = 0;
  int cellSize = 0;  // even; 0 when the client area holds no cell
  int frameLineWidth = 0;
  int faceLineWidth = 0;
};
GridGeometry ComputeGridGeometry(int clientWidth, int clientHeight);

// Geometry of the preview view, recomputed at every paint from its client size.
struct PreviewGeometry {
  int width = 0;
  int height = 0;
  int size = 0;  // even
  int lineWidth = 0;
};
PreviewGeometry ComputePreviewGeometry(int clientWidth, int clientHeight);

// The grid cell (column + 6 * row) under a client point, or -1 when the point lies on no
// cell: right of the sixth column, below the fourth row, left of or above the client area,
// or when cellSize is 0.
int CellAt(int x, int y, int cellSize);

// What a splitter gives its first pane from an ideal size computed for another frame size.
// An ideal size that fits (0 <= ideal < available) is used as it is. One that is negative or
// leaves no room for the second pane would hide a pane completely; the first pane then takes
// four fifths of the available extent and the second the rest.
int FitLeadingPane(int ideal, int available);

// Height of the preview row from its ideal height. An ideal height that fits is used as it
// is; a negative or too large one gives a square preview as wide as its column (at most the
// available height), which is what the formula aims at when it fits.
int FitPreviewRow(int ideal, int columnWidth, int availableHeight);

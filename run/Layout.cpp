// Window geometry formulas of the program.
#include "Layout.h"

#include <algorithm>

MainFrameLayout ComputeMainFrameLayout(int desktopWidth, int desktopHeight) {
  return {desktopWidth, desktopHeight - 28};
}

ChildFrameLayout ComputeChildFrameLayout(int desktopWidth, int desktopHeight) {
  ChildFrameLayout layout;
  layout.childWidth = desktopWidth - 8;
  layout.childHeight = desktopHeight - 120;
  layout.gridPaneWidth = (6 * desktopHeight - 888) / 4 - 4;
  layout.gridPaneHeight = desktopHeight - 120;
  layout.previewPaneHeight = desktopWidth - layout.gridPaneWidth - 8;
  return layout;
}

int LineWidthForSize(int size) {
  return 1 - static_cast<int>(static_cast<double>(size) * (-0.005384615384615384));
}

int FrameLineWidth(int cellSize) {
  return cellSize / 50 + 1;
}

GridGeometry ComputeGridGeometry(int clientWidth, int clientHeight) {
  GridGeometry g;
  g.width = clientWidth;
  g.height = clientHeight;
  const int d = std::min(clientWidth / kGridColumns, clientHeight / kGridRows);
  g.cellSize = (d / 2) * 2;
  g.frameLineWidth = FrameLineWidth(g.cellSize);
  g.faceLineWidth = LineWidthForSize(g.cellSize);
  return g;
}

PreviewGeometry ComputePreviewGeometry(int clientWidth, int clientHeight) {
  PreviewGeometry p;
  p.width = clientWidth;
  p.height = clientHeight;
  p.size = (std::min(clientWidth, clientHeight) / 2) * 2;
  p.lineWidth = LineWidthForSize(p.size);
  return p;
}

int CellAt(int x, int y, int cellSize) {
  // Negative coordinates (possible while a button is held and the mouse leaves the view)
  // would truncate into column or row 0; they lie on no cell.
  if (cellSize <= 0 || x < 0 || y < 0) return -1;
  const int column = x / cellSize;
  const int row = y / cellSize;
  if (column >= kGridColumns || row >= kGridRows) return -1;
  return column + kGridColumns * row;
}

int FitLeadingPane(int ideal, int available) {
  if (available <= 0) return 0;
  if (ideal >= 0 && ideal < available) return ideal;
  return available * 4 / 5;
}

int FitPreviewRow(int ideal, int columnWidth, int availableHeight) {
  if (availableHeight <= 0) return 0;
  if (ideal >= 0 && ideal < availableHeight) return ideal;
  return std::clamp(columnWidth, 0, availableHeight);
}

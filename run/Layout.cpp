// Window geometry formulas of the program.
#include "Layout.h"

#include <algorithm>

namespace {

// Pixels of the desktop the frames leave to the window system's bars and borders.
constexpr int kMainFrameHeightMargin = 28;    // below the main frame
constexpr int kChildFrameWidthMargin = 8;     // the child frame's borders
constexpr int kChildFrameHeightMargin = 120;  // the main frame's bars and the child's title
// The grid pane's ideal width is that of kGridColumns square cells whose kGridRows rows fill the
// desktop's height less kGridHeightMargin, less kGridWidthTrim for the splitter's border.
constexpr int kGridHeightMargin = 148;
constexpr int kGridWidthTrim = 4;
// A face's lines are one pixel wide and one wider for every 1300 / 7 pixels of its size; the
// frames of marks one wider for every kFrameWidthStep pixels of a cell.
constexpr double kLineWidthPerPixel = 7.0 / 1300.0;
constexpr int kFrameWidthStep = 50;

}  // namespace

MainFrameLayout ComputeMainFrameLayout(int desktopWidth, int desktopHeight) {
  return {desktopWidth, desktopHeight - kMainFrameHeightMargin};
}

ChildFrameLayout ComputeChildFrameLayout(int desktopWidth, int desktopHeight) {
  ChildFrameLayout layout;
  layout.childWidth = desktopWidth - kChildFrameWidthMargin;
  layout.childHeight = desktopHeight - kChildFrameHeightMargin;
  layout.gridPaneWidth =
      kGridColumns * (desktopHeight - kGridHeightMargin) / kGridRows - kGridWidthTrim;
  layout.gridPaneHeight = layout.childHeight;
  // The preview below the grid is as tall as the column beside the grid is wide: a square.
  layout.previewPaneHeight = layout.childWidth - layout.gridPaneWidth;
  return layout;
}

int LineWidthForSize(int size) {
  return 1 - static_cast<int>(static_cast<double>(size) * -kLineWidthPerPixel);
}

int FrameLineWidth(int cellSize) {
  return cellSize / kFrameWidthStep + 1;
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

// The windows' fit to the screen.
#include "WindowFit.h"

#include <algorithm>

#include "SelectionList.h"  // kGridColumns, kGridRows

namespace {

int CellOf(int width, int height) {
  return (std::min(width / kGridColumns, height / kGridRows) / 2) * 2;
}

}  // namespace

int GridPaneWidth(int fitted, int available, int paneHeight) {
  if (available <= 0) return 0;
  int width = std::clamp(fitted, 0, available);
  // Room right of the sixth column is background nobody uses: it goes to the preview.
  width = std::min(width, std::max(kGridColumns * CellOf(width, paneHeight), 1));
  // Narrower cells until one fits beside them; the cell shrinks a pixel for six of the grid's.
  while (width > 0 && available - width < CellOf(width, paneHeight)) --width;
  return std::min(width, kGridColumns * CellOf(width, paneHeight));
}

int PreviewRowHeight(int columnWidth, int availableHeight) {
  if (availableHeight <= 0) return 0;
  return std::clamp(columnWidth, 0, availableHeight * 4 / 5);
}

QSize FitWindowSize(QSize wanted, QSize margins, QSize area) {
  return QSize(std::min(wanted.width(), area.width() - margins.width()),
               std::min(wanted.height(), area.height() - margins.height()))
      .expandedTo(QSize(1, 1));
}

// Child frame splitter.
#include "CViewExSplitWnd.h"

#include <QApplication>
#include <QResizeEvent>

#include "CChildFrame.h"
#include "Layout.h"

CViewExSplitWnd::CViewExSplitWnd(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent) {
  setOpaqueResize(true);
  // Qt emits splitterMoved for a moved handle but not for setSizes, so ApplyIdealSizes does not
  // cancel itself.
  connect(this, &QSplitter::splitterMoved, this, [this] { pending_ = false; });
}

void CViewExSplitWnd::SetIdealFirstPane(int extent, bool square) {
  idealFirst_ = extent;
  square_ = square;
  // Setting this again overrides an earlier drag. If the sizes cannot be applied yet, the next
  // resize tries again.
  pending_ = true;
  ApplyIdealSizes();
}

QWidget* CViewExSplitWnd::GetActivePane() const {
  if (CChildFrame* frame = CChildFrame::Of(parentWidget())) {
    if (QWidget* view = frame->GetActiveView()) return view;
  }
  return QApplication::focusWidget();
}

void CViewExSplitWnd::resizeEvent(QResizeEvent* event) {
  // The base class lays the panes out first; the ideal sizes then replace its result.
  QSplitter::resizeEvent(event);
  ApplyIdealSizes();
}

void CViewExSplitWnd::ApplyIdealSizes() {
  if (!pending_ || count() < 2) return;
  const int extent = orientation() == Qt::Horizontal ? width() : height();
  // The handles take their share first: two panes in 805 pixels with a 5-pixel handle leave 800.
  const int available = extent - handleWidth() * (count() - 1);
  if (available <= 0) return;
  const int first = square_ ? FitPreviewRow(idealFirst_, width(), available)
                            : FitLeadingPane(idealFirst_, available);
  QList<int> sizes;
  sizes << first << available - first;
  for (int i = 2; i < count(); ++i) sizes << 0;
  setSizes(sizes);
}

// Child frame splitter.
#include "CViewExSplitWnd.h"

#include <QApplication>
#include <QResizeEvent>
#include <QSettings>
#include <algorithm>

#include "CChildFrame.h"
#include "Layout.h"
#include "WindowFit.h"

// Computes the first pane's size at each resize until a drag of the bar takes over.
// SetIdealFirstPane sets pending_, ApplyIdealSizes works only while it is set, and splitterMoved
// clears it. setSizes does not emit splitterMoved, so the splitter's own layout is neither saved
// nor taken for a drag.
CViewExSplitWnd::CViewExSplitWnd(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent) {
  setOpaqueResize(true);
  connect(this, &QSplitter::splitterMoved, this, [this] {
    pending_ = false;
    if (!settingsKey_.isEmpty() && !sizes().isEmpty()) {
      QSettings().setValue(settingsKey_, sizes().first());
    }
  });
}

void CViewExSplitWnd::RememberAs(const QString& settingsKey) {
  settingsKey_ = settingsKey;
  // A missing, unreadable or negative setting becomes 0, which ApplyIdealSizes takes as no
  // remembered size.
  remembered_ = std::max(0, QSettings().value(settingsKey, 0).toInt());
  ApplyIdealSizes();
}

void CViewExSplitWnd::SetIdealFirstPane(int extent, bool square) {
  idealFirst_ = extent;
  square_ = square;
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
  QSplitter::resizeEvent(event);
  ApplyIdealSizes();
}

void CViewExSplitWnd::ApplyIdealSizes() {
  if (!pending_ || count() < 2) return;
  // The panes share the splitter's contents, inside its frame.
  const QRect inside = contentsRect();
  const int extent = orientation() == Qt::Horizontal ? inside.width() : inside.height();
  // Handles take room from the panes: with two panes, an extent of 800 and a handle of 5, 795 is
  // left to share.
  const int available = extent - handleWidth() * (count() - 1);
  if (available <= 0) return;
  // The formulas' sizes, fitted so that the preview is a square at least a grid cell large
  // (WindowFit.h).
  const int first =
      remembered_ > 0 ? std::min(remembered_, available)
      : square_       ? PreviewRowHeight(inside.width(), available)
                : GridPaneWidth(FitLeadingPane(idealFirst_, available), available, inside.height());
  // A first pane of 300 out of 795 leaves 495 for the second; further panes get 0.
  QList<int> sizes;
  sizes << first << available - first;
  for (int i = 2; i < count(); ++i) sizes << 0;
  setSizes(sizes);
}

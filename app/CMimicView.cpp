// What the three views share.
#include "CMimicView.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "CChildFrame.h"
#include "CMimicDoc.h"

// Turns mouse and focus events into the choice of the active view, and the document's signal into
// repaints. Mouse tracking delivers moves with no button held, so passing over a view is enough to
// switch to it. PaneChanged reaches each view, which repaints only when the pane named is its own.
// A view with no document skips both paths.
CMimicView::CMimicView(CMimicDoc* document, ActiveView pane, QWidget* parent)
    : QWidget(parent), document_(document), pane_(pane) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  if (document_ != nullptr) {
    connect(document_, &CMimicDoc::PaneChanged, this, [this](ActiveView changed) {
      if (changed == pane_) update();
    });
  }
}

void CMimicView::mouseMoveEvent(QMouseEvent* event) {
  if (document_ != nullptr && document_->Run().activeView != pane_) {
    document_->SwitchActiveView(pane_);
  }
  QWidget::mouseMoveEvent(event);
}

void CMimicView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void CMimicView::DrawFocusFrame(QPainter& painter) const {
  if (!hasFocus()) return;
  painter.save();
  painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
  painter.setBrush(Qt::NoBrush);
  // In a view 100 wide the rectangle runs from 1 to 98, so the 3-wide pen covers pixels 0 to 99
  // and none of it is clipped.
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
  painter.restore();
}

void CMimicView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  // A click that gives this view the keyboard makes it the frame's active view.
  if (CChildFrame* frame = CChildFrame::Of(this)) frame->SetActiveView(this);
}

QSize CMimicView::DeviceSize() const {
  const double ratio = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * ratio)),
               static_cast<int>(std::lround(height() * ratio)));
}

QPoint CMimicView::DevicePoint(const QPointF& logical) const {
  const double ratio = devicePixelRatioF();
  if (ratio == 1.0) return logical.toPoint();
  // Rounding down keeps the point on the device pixel it lies in: at ratio 1.5, x = 10.5 gives
  // 15.75, so pixel 15.
  return QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                static_cast<int>(std::floor(logical.y() * ratio)));
}

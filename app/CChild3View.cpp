// Empty pane: draws nothing; a mouse move makes it the active view.
#include "CChild3View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "CChildFrame.h"
#include "CMimicDoc.h"

CChild3View::CChild3View(CMimicDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The window background of the platform's palette.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
}

void CChild3View::Print(QPrinter& printer) {
  QPainter painter;
  if (painter.begin(&printer)) painter.end();
}

void CChild3View::mouseMoveEvent(QMouseEvent* event) {
  if (document_ != nullptr && document_->Run().activeView != 3) document_->SwitchActiveView(3);
  QWidget::mouseMoveEvent(event);
}

void CChild3View::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A click that gives this view the keyboard makes it the frame's active view.
  if (CChildFrame* frame = CChildFrame::Of(this)) frame->SetActiveView(this);
}

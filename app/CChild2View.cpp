// Preview view: the hovered face, enlarged; right double click outputs it.
#include "CChild2View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "CChildFrame.h"
#include "CMimicDoc.h"
#include "RasterSurface.h"
#include "ViewPrinting.h"

CChild2View::CChild2View(CMimicDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CChild2View::paintEvent(QPaintEvent*) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  run.SetPreviewGeometry(ComputePreviewGeometry(width(), height()));
  // Off-screen picture of the client size, shown with one copy.
  RasterSurface picture(run.previewWidth, run.previewHeight);
  run.DrawPreview(picture);
  QPainter painter(this);
  picture.BitBlt(painter, 0, 0);
  ++paints_;
}

void CChild2View::Print(QPrinter& printer) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  run.SetPreviewGeometry(ComputePreviewGeometry(width(), height()));
  PrintDrawing(printer, run.previewWidth, run.previewHeight,
               [&run](DrawSurface& surface) { run.DrawPreview(surface); });
}

void CChild2View::mouseMoveEvent(QMouseEvent* event) {
  if (document_ != nullptr && document_->Run().activeView != 2) document_->SwitchActiveView(2);
  QWidget::mouseMoveEvent(event);
}

void CChild2View::mouseDoubleClickEvent(QMouseEvent* event) {
  if (document_ != nullptr && event->button() == Qt::RightButton) {
    RunState& run = document_->Run();
    document_->OutputFace(run.archive.At(run.PreviewTarget()));
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CChild2View::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A click that gives this view the keyboard makes it the frame's active view.
  if (CChildFrame* frame = CChildFrame::Of(this)) frame->SetActiveView(this);
}

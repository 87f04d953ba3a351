// Preview view: the hovered face, enlarged; right double click outputs it.
#include "CChild2View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "CMimicDoc.h"
#include "FaceRegionLabels.h"
#include "RasterImage.h"
#include "SmoothSurface.h"
#include "ViewOptions.h"
#include "ViewPrinting.h"

// Draws the run's preview face into an off-screen picture and copies that to the widget; printing
// sends the same drawing to the printer. Both set the preview geometry first, as the sizes they
// use are read back from the run. A right double click asks the document to output the face.
CChild2View::CChild2View(CMimicDoc* document, QWidget* parent)
    : CMimicView(document, ActiveView::kPreview, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CChild2View::~CChild2View() = default;

void CChild2View::paintEvent(QPaintEvent*) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  const QSize device = DeviceSize();
  run.SetPreviewGeometry(ComputePreviewGeometry(device.width(), device.height()));
  // Only a new size or smoothing mode needs a new picture; otherwise the face is drawn over the
  // old one.
  if (picture_ == nullptr || picture_->Width() != run.previewWidth ||
      picture_->Height() != run.previewHeight || picture_->Smooth() != SmoothFaces()) {
    picture_ = std::make_unique<SmoothSurface>(run.previewWidth, run.previewHeight, SmoothFaces());
  }
  run.DrawPreview(*picture_);
  QPainter painter(this);
  BlitRaster(painter, picture_->Picture(), 0, 0, devicePixelRatioF());
  DrawFocusFrame(painter);
  ++paints_;
  document_->PreviewDrawn();
}

void CChild2View::Print(QPrinter& printer) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  // Printing lays the face out from the widget's logical size, not its device pixels.
  run.SetPreviewGeometry(ComputePreviewGeometry(width(), height()));
  PrintDrawing(
      printer, run.previewWidth, run.previewHeight,
      [&run](DrawSurface& surface) { run.DrawPreview(surface); },
      tr("%1 — %2").arg(document_->GetTitle(), RecordLabel(run.PreviewTarget())));
}

void CChild2View::mouseDoubleClickEvent(QMouseEvent* event) {
  if (document_ != nullptr && event->button() == Qt::RightButton) {
    document_->OutputPreviewFace();
  }
  QWidget::mouseDoubleClickEvent(event);
}

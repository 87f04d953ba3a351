// Population view: painting, hover, marking, breeding and browsing keys, output gesture.
#include "CChild1View.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CMimicDoc.h"
#include "RasterSurface.h"
#include "Resource.h"
#include "ViewPrinting.h"

CChild1View::CChild1View(CMimicDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Every paint covers the whole client area: no background erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CChild1View::~CChild1View() = default;

void CChild1View::paintEvent(QPaintEvent* event) {
  if (document_ == nullptr) return;
  QPainter painter(this);
  const bool frameOnly = picture_ != nullptr && picture_->Width() == width() &&
                         picture_->Height() == height() && !frameRegion_.isEmpty() &&
                         (event->region() - frameRegion_).isEmpty();
  frameRegion_ = QRegion();
  if (!frameOnly) OnDraw();
  document_->UpdateStatusText();
  if (picture_ != nullptr) picture_->BitBlt(painter, 0, 0);
}

void CChild1View::OnDraw() {
  RunState& run = document_->Run();
  run.SetGridGeometry(ComputeGridGeometry(width(), height()));
  picture_ = std::make_unique<RasterSurface>(run.gridWidth, run.gridHeight);
  run.DrawGrid(*picture_);
  ++facePaints_;
}

void CChild1View::Print(QPrinter& printer) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  run.SetGridGeometry(ComputeGridGeometry(width(), height()));
  PrintDrawing(printer, run.gridWidth, run.gridHeight,
               [&run](DrawSurface& surface) { run.DrawGrid(surface); });
  document_->UpdateStatusText();
}

void CChild1View::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  OnMouseMove(p.x(), p.y());
  QWidget::mouseMoveEvent(event);
}

void CChild1View::OnMouseMove(int x, int y) {
  if (document_ == nullptr) return;
  if (document_->Run().activeView != 1) document_->SwitchActiveView(1);
  if (document_->Run().HoverAt(x, y)) document_->InvalidateView(2);
}

void CChild1View::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    OnLButtonDblClk(p.x(), p.y());
  } else if (event->button() == Qt::RightButton) {
    OnRButtonDblClk(p.x(), p.y());
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CChild1View::OnLButtonDblClk(int x, int y) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  if (picture_ == nullptr || picture_->Width() != width() || picture_->Height() != height()) {
    // No picture of the current size to draw into yet: the list changes, and the full paint
    // that is due anyway draws the frames.
    RasterSurface scratch(0, 0);
    if (run.ToggleAt(scratch, x, y) >= 0) update();
    return;
  }
  const int cell = run.ToggleAt(*picture_, x, y);
  if (cell < 0) return;
  const QRect rect((cell % kGridColumns) * run.cellSize, (cell / kGridColumns) * run.cellSize,
                   run.cellSize, run.cellSize);
  frameRegion_ += rect;
  update(rect);
}

void CChild1View::OnRButtonDblClk(int x, int y) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  RecordAddress target;
  if (run.OutputTargetAt(x, y, &target)) document_->OutputFace(run.archive.At(target));
}

void CChild1View::keyPressEvent(QKeyEvent* event) {
  OnKeyDown(event->key(), (event->modifiers() & Qt::ShiftModifier) != 0);
  QWidget::keyPressEvent(event);
}

void CChild1View::OnKeyDown(int key, bool shiftHeld) {
  if (document_ == nullptr) return;
  GridKey gridKey = GridKey::kOther;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    gridKey = GridKey::kEnter;
  } else if (key == Qt::Key_Up) {
    gridKey = GridKey::kUp;
  } else if (key == Qt::Key_Down) {
    gridKey = GridKey::kDown;
  }
  if (gridKey == GridKey::kOther) return;
  const KeyEffect effect = document_->Run().KeyDown(
      gridKey, shiftHeld, [](const char* text) { ShowErrorBox(text); },
      [](const char* text) { ShowNoticeBox(text); });
  if (effect == KeyEffect::kEndProcess) {
    EndProcess(-1);
  } else if (effect == KeyEffect::kRepaintGrid) {
    document_->InvalidateView(1);
  }
}

void CChild1View::OnColorCommand(int commandId) {
  if (document_ == nullptr) return;
  if (commandId == kCmdColorReset) {
    document_->ResetColors();
  } else if (ColorSlotOfCommand(commandId) >= 0) {
    document_->EditColorSlot(ColorSlotOfCommand(commandId));
  }
}

void CChild1View::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A click that gives this view the keyboard makes it the frame's active view.
  if (CChildFrame* frame = CChildFrame::Of(this)) frame->SetActiveView(this);
}

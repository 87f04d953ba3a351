// Population view: painting, hover, marking, breeding and browsing keys, the focus cell,
// output gesture, the face's context menu.
#include "CChild1View.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "AppMessages.h"
#include "CMimicDoc.h"
#include "FaceRegionLabels.h"
#include "FamilyWindow.h"
#include "RasterImage.h"
#include "Resource.h"
#include "SmoothSurface.h"
#include "ViewOptions.h"
#include "ViewPrinting.h"

// Turns paint, mouse and key events into calls on the document's RunState and shows the result
// through an off-screen picture held in device pixels. A paint redraws that picture with OnDraw
// unless all it covers was announced through UpdateFromPicture; then the picture is only copied.
// The focus cell's rectangle goes on the widget after the copy. Pointer positions become device
// pixels before the run sees them, while cell rectangles and update regions are logical. The mouse
// and the keyboard share one face menu, whose actions work on menuFace_, so that must be set
// before the menu opens.
CChild1View::CChild1View(CMimicDoc* document, QWidget* parent)
    : CMimicView(document, ActiveView::kPopulation, parent) {
  // Every paint covers the whole client area: no background erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One click gives one menu: a repeating timer would open it again after every interval.
  rightClickTimer_.setSingleShot(true);
  connect(&rightClickTimer_, &QTimer::timeout, this, [this] { ShowFaceMenu(rightClickAt_); });
}

// Defined here because the header only declares SmoothSurface, and unique_ptr needs the complete
// type to delete it.
CChild1View::~CChild1View() = default;

const RasterSurface* CChild1View::Picture() {
  return picture_ != nullptr ? &picture_->Picture() : nullptr;
}

// False before the first paint, after a change of the device size and after smoothing is switched.
// Callers then fall back to a full paint, which builds a new picture.
bool CChild1View::PictureFits() const {
  const QSize device = DeviceSize();
  return picture_ != nullptr && picture_->Width() == device.width() &&
         picture_->Height() == device.height() && picture_->Smooth() == SmoothFaces();
}

void CChild1View::paintEvent(QPaintEvent* event) {
  if (document_ == nullptr) return;
  QPainter painter(this);
  // Qt may merge an announced cell with other updates or an exposed area. The subtraction leaves
  // something over in that case, and the faces are drawn again.
  const bool pictureOnly =
      PictureFits() && !pictureRegion_.isEmpty() && (event->region() - pictureRegion_).isEmpty();
  // An announcement serves one paint only; left in place, it would let a later, ordinary update of
  // the same cells show old faces.
  pictureRegion_ = QRegion();
  if (!pictureOnly) OnDraw(DeviceSize());
  document_->UpdateStatusText();
  if (picture_ != nullptr) BlitRaster(painter, picture_->Picture(), 0, 0, devicePixelRatioF());
  DrawFocusCell(painter);
}

void CChild1View::DrawFocusCell(QPainter& painter) const {
  // Shown only while the view has the keyboard, never in the picture: prints, exports and the
  // picture's pixels stay as the faces and frames are.
  const RunState& run = document_->Run();
  if (!hasFocus() || run.cellSize <= 0) return;
  // Keeps the rectangle clear of the mark's frame. With a line width of 3 the inset is 8: in a
  // 100-pixel cell the box starts at 8 and is 83 wide, and as drawRect's outline reaches one pixel
  // further, 8 pixels stay free on both sides.
  const int inset = 2 * run.frameLineWidth + 2;
  const QRect cell = CellRect(run.focusCell);
  const QRect box = cell.adjusted(inset, inset, -inset - 1, -inset - 1);
  if (box.width() < 2 || box.height() < 2) return;
  // A white line under black dots shows on any background colour, and unlike the marks'
  // frames it is dotted and thin.
  painter.setBrush(Qt::NoBrush);
  // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
  painter.setPen(QPen(Qt::white, 0, Qt::SolidLine));
  painter.drawRect(box);
  painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
  painter.drawRect(box);
}

// Cells are numbered row by row, so the remainder gives the column and the quotient the row. With
// a cell size of 101 and a ratio of 1.5, cell 1 runs from floor(67.3) = 67 to ceil(134.7) = 135.
// Neighbours may overlap by a pixel, but no edge is left unpainted.
QRect CChild1View::CellRect(int cell) const {
  const RunState& run = document_->Run();
  const double ratio = devicePixelRatioF();
  const int left = static_cast<int>(std::floor((cell % kGridColumns) * run.cellSize / ratio));
  const int top = static_cast<int>(std::floor((cell / kGridColumns) * run.cellSize / ratio));
  const int right = static_cast<int>(std::ceil(((cell % kGridColumns) + 1) * run.cellSize / ratio));
  const int bottom =
      static_cast<int>(std::ceil(((cell / kGridColumns) + 1) * run.cellSize / ratio));
  return QRect(left, top, right - left, bottom - top);
}

// The picture must already hold what the cell is to show. Calls made before the next paint add up,
// so the cell left and the cell reached can be repainted together.
void CChild1View::UpdateFromPicture(const QRect& rect) {
  if (!PictureFits()) {
    update();
    return;
  }
  pictureRegion_ += rect;
  update(rect);
}

void CChild1View::OnDraw(QSize deviceSize) {
  RunState& run = document_->Run();
  // The geometry comes first: the new picture takes its size from it.
  run.SetGridGeometry(ComputeGridGeometry(deviceSize.width(), deviceSize.height()));
  if (!PictureFits()) {
    picture_ = std::make_unique<SmoothSurface>(run.gridWidth, run.gridHeight, SmoothFaces());
  }
  run.DrawGrid(*picture_);
  ++facePaints_;
}

void CChild1View::Print(QPrinter& printer) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  run.SetGridGeometry(ComputeGridGeometry(width(), height()));
  // The page shows the faces' cells, not the background the view has right of or below them.
  const int cells = run.cellSize > 0 ? run.cellSize : 1;
  // A view of 650 x 420 with cells of 100 prints 600 x 400, the six columns and four rows alone.
  PrintDrawing(
      printer, std::min(run.gridWidth, kGridColumns * cells),
      std::min(run.gridHeight, kGridRows * cells),
      [&run](DrawSurface& surface) { run.DrawGrid(surface); },
      tr("%1 — %2世代目").arg(document_->GetTitle()).arg(run.viewedGeneration));
  document_->UpdateStatusText();
}

void CChild1View::mouseMoveEvent(QMouseEvent* event) {
  CMimicView::mouseMoveEvent(event);
  const QPoint p = DevicePoint(event->position());
  OnMouseMove(p.x(), p.y());
}

void CChild1View::OnMouseMove(int x, int y) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  // HoverAt may change the focus cell as well as the previewed face, so the two are checked
  // separately.
  if (run.HoverAt(x, y)) document_->InvalidateView(ActiveView::kPreview);
  // The focus cell came along with the pointer.
  if (run.focusCell != drawnFocusCell_ && hasFocus()) {
    // The old cell is copied again to wipe its rectangle, which exists on the window but not in
    // the picture.
    if (drawnFocusCell_ >= 0) UpdateFromPicture(CellRect(drawnFocusCell_));
    UpdateFromPicture(CellRect(run.focusCell));
    drawnFocusCell_ = run.focusCell;
  }
}

// Qt sends a right double click as press, release, double click, release. The first release has
// started the menu timer, so it is stopped here, and the flag makes mouseReleaseEvent pass over
// the second release.
void CChild1View::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = DevicePoint(event->position());
  if (event->button() == Qt::LeftButton) {
    OnLButtonDblClk(p.x(), p.y());
  } else if (event->button() == Qt::RightButton) {
    rightClickTimer_.stop();
    rightDoubleClicked_ = true;
    OnRButtonDblClk(p.x(), p.y());
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CChild1View::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (rightDoubleClicked_) {
      rightDoubleClicked_ = false;
    } else {
      // Kept in logical pixels because ShowFaceMenu needs the point for mapToGlobal as well as for
      // the device-pixel lookup.
      rightClickAt_ = event->position().toPoint();
      rightClickTimer_.start(QApplication::doubleClickInterval());
    }
  }
  QWidget::mouseReleaseEvent(event);
}

bool CChild1View::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || document_ == nullptr) return CMimicView::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QPoint p = DevicePoint(QPointF(help->pos()));
  RecordAddress face;
  if (document_->Run().FaceAt(p.x(), p.y(), &face)) {
    QToolTip::showText(help->globalPos(),
                       RecordLabel(face) + QStringLiteral(": ") +
                           LineageText(document_->Run().archive.Lineage(face)),
                       this);
  } else {
    // Over a spot without a face, the tip of the previous face would otherwise stay up.
    QToolTip::hideText();
  }
  return true;
}

// The face is looked up when the timer fires, not at the click, so the menu is for the face then
// shown at that point.
void CChild1View::ShowFaceMenu(QPoint logical) {
  if (document_ == nullptr) return;
  const QPoint p = DevicePoint(QPointF(logical));
  if (!document_->Run().FaceAt(p.x(), p.y(), &menuFace_)) return;
  PopupFaceMenu(mapToGlobal(logical));
}

void CChild1View::ShowFocusCellMenu() {
  if (document_ == nullptr) return;
  const RunState& run = document_->Run();
  // The cell counts within the page, the address within the generation: cell 5 on page 2 is
  // position 5 + 2 * kPageSize.
  menuFace_ = {run.viewedGeneration, run.focusCell + kPageSize * run.page};
  PopupFaceMenu(mapToGlobal(CellRect(run.focusCell).center()));
}

// The menu is built once and reused. Its actions read menuFace_ when they are chosen, not when
// they are made, so one set of actions serves whichever face it was opened for.
void CChild1View::PopupFaceMenu(QPoint global) {
  if (faceMenu_ == nullptr) {
    faceMenu_ = new QMenu(this);
    QAction* exportAs = faceMenu_->addAction(tr("この顔をファイルに書き出す(&E)..."));
    connect(exportAs, &QAction::triggered, this, [this] {
      if (document_ != nullptr) document_->ExportFaceAs(menuFace_);
    });
    QAction* copy = faceMenu_->addAction(tr("この顔をコピー(&C)"));
    connect(copy, &QAction::triggered, this, [this] {
      if (document_ != nullptr) document_->CopyFace(menuFace_);
    });
    QAction* family = faceMenu_->addAction(tr("この顔の家系を見る(&F)..."));
    connect(family, &QAction::triggered, this, [this] {
      if (document_ != nullptr) ShowFamilyWindow(document_, menuFace_, this);
    });
    lockMenu_ = faceMenu_->addMenu(tr("この顔の特徴を固定(&L)"));
    for (int r = 0; r < kFaceRegionCount; ++r) {
      // Digits as access keys: the same in every language and never taken twice.
      QAction* lock = lockMenu_->addAction(
          QStringLiteral("&%1 %2").arg(r + 1).arg(FaceRegionLabel(static_cast<FaceRegion>(r))));
      lock->setCheckable(true);
      // r is captured by value, so each action keeps its own region after the loop has ended.
      connect(lock, &QAction::triggered, this, [this, r] {
        if (document_ != nullptr) document_->ToggleLock(static_cast<FaceRegion>(r), menuFace_);
      });
    }
  }
  // Each region is ticked while it is locked to this face.
  const FeatureLocks& locks = document_->Run().locks;
  const QList<QAction*> lockActions = lockMenu_->actions();
  // Qt flips a checkable action by itself when it is chosen, so the ticks are set from the locks
  // at each opening. A region locked to another face shows no tick.
  for (int r = 0; r < kFaceRegionCount && r < lockActions.size(); ++r) {
    lockActions[r]->setChecked(locks.locked[r] &&
                               locks.from[r].generation == menuFace_.generation &&
                               locks.from[r].position == menuFace_.position);
  }
  faceMenu_->popup(global);
}

void CChild1View::OnLButtonDblClk(int x, int y) {
  if (document_ == nullptr) return;
  const int cell = document_->Run().ToggleAt(x, y);
  if (cell >= 0) ShowMarkOf(cell);
}

void CChild1View::MarkFocusCell() {
  if (document_ == nullptr) return;
  const int cell = document_->Run().ToggleFocused();
  if (cell >= 0) ShowMarkOf(cell);
}

// Takes a cell whose mark has already been toggled in the run.
void CChild1View::ShowMarkOf(int cell) {
  document_->RunChanged();
  if (!PictureFits()) {
    // No picture of the current size to draw into yet: the full paint that is due anyway
    // draws the frames.
    update();
    return;
  }
  // The frame has to be in the picture before the repaint is asked for, since that paint only
  // copies.
  document_->Run().DrawFrameOf(*picture_, cell);
  UpdateFromPicture(CellRect(cell));
}

void CChild1View::OnRButtonDblClk(int x, int y) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  RecordAddress target;
  if (run.OutputTargetAt(x, y, &target)) document_->OutputFace(run.archive.At(target));
}

void CChild1View::OutputFocusCell() {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  RecordAddress target;
  if (run.OutputTargetFocused(&target)) document_->OutputFace(run.archive.At(target));
}

void CChild1View::keyPressEvent(QKeyEvent* event) {
  struct FocusKey {
    int key;
    FocusMove move;
  };
  static constexpr FocusKey kFocusKeys[] = {
      {Qt::Key_Left, FocusMove::kLeft},
      {Qt::Key_Right, FocusMove::kRight},
      {Qt::Key_Home, FocusMove::kFirst},
      {Qt::Key_End, FocusMove::kLast},
  };
  // Keys of the numeric keypad carry KeypadModifier; masking it out lets its arrows, Home and End
  // count as plain.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  bool handled = false;
  for (const FocusKey& k : kFocusKeys) {
    if (plain && event->key() == k.key) {
      MoveFocus(k.move);
      handled = true;
    }
  }
  // The desktop's keys for a context menu open the focus cell's face menu.
  const bool shiftOnly = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
  if ((plain && event->key() == Qt::Key_Menu) || (shiftOnly && event->key() == Qt::Key_F10)) {
    ShowFocusCellMenu();
    handled = true;
  }
  if (plain && event->key() == Qt::Key_Space) {
    // Holding Space down does not flicker the mark on and off.
    if (!event->isAutoRepeat()) MarkFocusCell();
    handled = true;
  }
  if (!handled) OnKeyDown(event->key(), (event->modifiers() & Qt::ShiftModifier) != 0);
  QWidget::keyPressEvent(event);
}

// Qt calls this for Tab and Shift+Tab. Returning true tells it the key is dealt with, so the
// keyboard stays in the view; without a document the normal focus chain applies.
bool CChild1View::focusNextPrevChild(bool next) {
  if (document_ == nullptr) return CMimicView::focusNextPrevChild(next);
  MoveFocus(next ? FocusMove::kNextRound : FocusMove::kPreviousRound);
  return true;
}

void CChild1View::MoveFocus(FocusMove move) {
  RunState& run = document_->Run();
  const int before = run.focusCell;
  // Comes before the early return, because the preview can need a repaint even when the focus cell
  // stays where it was.
  if (run.MoveFocus(move)) document_->InvalidateView(ActiveView::kPreview);
  if (run.focusCell == before) return;
  if (drawnFocusCell_ >= 0) UpdateFromPicture(CellRect(drawnFocusCell_));
  UpdateFromPicture(CellRect(run.focusCell));
  drawnFocusCell_ = run.focusCell;
}

void CChild1View::focusInEvent(QFocusEvent* event) {
  CMimicView::focusInEvent(event);
  if (document_ == nullptr) return;
  // From here drawnFocusCell_ names the cell that carries the rectangle, which later moves must
  // wipe.
  drawnFocusCell_ = document_->Run().focusCell;
  UpdateFromPicture(CellRect(drawnFocusCell_));
}

void CChild1View::focusOutEvent(QFocusEvent* event) {
  CMimicView::focusOutEvent(event);
  if (document_ == nullptr || drawnFocusCell_ < 0) return;
  UpdateFromPicture(CellRect(drawnFocusCell_));
  // -1 means that no rectangle is on the window, so there is no old cell to repaint.
  drawnFocusCell_ = -1;
}

void CChild1View::OnKeyDown(int key, bool shiftHeld) {
  struct KeyOfGrid {
    int key;
    GridKey gridKey;
  };
  static constexpr KeyOfGrid kGridKeys[] = {
      {Qt::Key_Return, GridKey::kEnter},
      {Qt::Key_Enter, GridKey::kEnter},
      {Qt::Key_Up, GridKey::kUp},
      {Qt::Key_Down, GridKey::kDown},
  };
  for (const KeyOfGrid& k : kGridKeys) {
    if (k.key == key) OnGridKey(k.gridKey, shiftHeld);
  }
}

void CChild1View::OnGridKey(GridKey gridKey, bool shiftHeld) {
  if (document_ == nullptr) return;
  RunState& run = document_->Run();
  // Read before KeyDown, which may put a new generation in place of the one whose marks are
  // counted.
  const bool nothingMarked = run.MarkedCount() == 0;
  const KeyEffect effect = run.KeyDown(
      gridKey, shiftHeld, [](const Message& message) { ShowErrorBox(message); },
      [](const Message& message) { ShowNoticeBox(message); });
  // At the limit the error has been shown; the run stays open to browse, export and save, and
  // so do the other runs.
  if (effect == KeyEffect::kRepaintGrid) document_->InvalidateView(ActiveView::kPopulation);
  // Enter has three outcomes: a repaint means new faces and their result is told; no repaint with
  // nothing marked gets the hint; no repaint despite marks adds nothing to what the KeyDown
  // callbacks have shown.
  if (gridKey == GridKey::kEnter) {
    if (effect == KeyEffect::kRepaintGrid) {
      // The preview shows the new generation's face under the pointer or the focus cell.
      if (run.HoverFocusCell()) document_->InvalidateView(ActiveView::kPreview);
      document_->TellBreedingResult();
    } else if (nothingMarked) {
      document_->TellNothingToBreed();
    }
  }
  document_->RunChanged();
}

// ColorSlotOfCommand gives a negative number for a command without a slot, and such a command is
// ignored.
void CChild1View::OnColorCommand(int commandId) {
  if (document_ == nullptr) return;
  if (commandId == kCmdColorReset) {
    document_->ResetColors();
  } else if (ColorSlotOfCommand(commandId) >= 0) {
    document_->EditColorSlot(ColorSlotOfCommand(commandId));
  }
}

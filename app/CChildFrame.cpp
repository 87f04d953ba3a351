// Child frame: splitters, the three views and the active view.
#include "CChildFrame.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "CChild1View.h"
#include "CChild2View.h"
#include "CChild3View.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "Resource.h"

CChildFrame::CChildFrame(std::unique_ptr<CMimicDoc> document, int desktopWidth, int desktopHeight,
                         QWidget* parent)
    : QMdiSubWindow(parent),
      document_(std::move(document)),
      layout_(ComputeChildFrameLayout(desktopWidth, desktopHeight)),
      desktop_(desktopWidth, desktopHeight) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/icons/mimicdoc.xpm")));
  OnCreateClient();
  // The window menu of the frame's title bar keeps its entries but not their keys: its Close
  // took Ctrl+W (and its other entries their keys) from the main frame's commands, and a key
  // that two actions hold does nothing at all.
  if (QMenu* menu = systemMenu()) {
    for (QAction* action : menu->actions()) action->setShortcuts({});
  }
  // Escape anywhere in the run's panes (the preview, the caricature tools after Alt+K) gives the
  // keyboard back to the grid, where Space and Enter work.
  auto* toGrid = new QShortcut(QKeySequence(Qt::Key_Escape), outer_);
  toGrid->setContext(Qt::WidgetWithChildrenShortcut);
  connect(toGrid, &QShortcut::activated, this,
          [this] { document_->SwitchActiveView(ActiveView::kPopulation); });
  // The frame's outer size, decorations included.
  resize(layout_.childWidth, layout_.childHeight);
}

CChildFrame::~CChildFrame() {
  // The views reach the document while they go away (focus and hide events): take them down
  // before the document.
  delete outer_;
  outer_ = nullptr;
  document_.reset();
}

bool CChildFrame::OnCreateClient() {
  // Outer splitter: 1 row x 2 columns; column 0 the population view at its ideal width.
  outer_ = new CViewExSplitWnd(Qt::Horizontal);
  view1_ = new CChild1View(document_.get());
  outer_->addWidget(view1_);
  // Inner splitter in column 1: 2 rows x 1 column, the preview on top at its ideal height.
  inner_ = new CViewExSplitWnd(Qt::Vertical);
  outer_->addWidget(inner_);
  view2_ = new CChild2View(document_.get());
  view3_ = new CChild3View(document_.get());
  inner_->addWidget(view2_);
  inner_->addWidget(view3_);
  inner_->setFrameShape(QFrame::StyledPanel);
  outer_->setStretchFactor(0, 0);
  outer_->setStretchFactor(1, 1);
  inner_->setStretchFactor(0, 0);
  inner_->setStretchFactor(1, 1);
  outer_->SetIdealFirstPane(layout_.gridPaneWidth, false);
  inner_->SetIdealFirstPane(layout_.previewPaneHeight, true);
  // The bars as the person last left them on a screen of this size.
  const QString screen = QStringLiteral("%1/%2x%3/")
                             .arg(QString::fromUtf8(kSplitterSetting))
                             .arg(desktop_.width())
                             .arg(desktop_.height());
  outer_->RememberAs(screen + QStringLiteral("grid"));
  inner_->RememberAs(screen + QStringLiteral("preview"));
  setWidget(outer_);
  document_->SetView(ActiveView::kPopulation, view1_);
  document_->SetView(ActiveView::kPreview, view2_);
  document_->SetView(ActiveView::kEmpty, view3_);
  activeView_ = view1_;
  return true;
}

CChildFrame* CChildFrame::Of(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* frame = qobject_cast<CChildFrame*>(w)) return frame;
  }
  return nullptr;
}

void CChildFrame::SetActiveView(QWidget* view) {
  activeView_ = view;
  if (view != nullptr && mdiArea() != nullptr && mdiArea()->currentSubWindow() == this) {
    view->setFocus(Qt::OtherFocusReason);
  }
}

QWidget* CChildFrame::GetActiveView() const {
  return activeView_;
}

void CChildFrame::focusInEvent(QFocusEvent* event) {
  // Activating the frame gives the keyboard to its active view.
  QMdiSubWindow::focusInEvent(event);
  if (activeView_ != nullptr) activeView_->setFocus(Qt::OtherFocusReason);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  CMimicDoc* doc = document_.get();
  if (doc != nullptr && doc->IsModified()) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppTitle),
                    tr("%1 への変更を保存しますか?").arg(doc->GetTitle()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // The program's own words, with mnemonics Qt's standard texts do not have.
    box.button(QMessageBox::Save)->setText(tr("保存(&S)"));
    box.button(QMessageBox::Discard)->setText(tr("保存しない(&N)"));
    box.button(QMessageBox::Cancel)->setText(tr("キャンセル"));
    const int answer = box.exec();
    const bool saved = answer == QMessageBox::Save && doc->MainFrame() != nullptr &&
                       doc->MainFrame()->SaveDocument(this, false);
    if (answer != QMessageBox::Discard && !saved) {
      event->ignore();
      return;
    }
  }
  QMdiSubWindow::closeEvent(event);
}

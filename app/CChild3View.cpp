// The pane below the preview: draws nothing itself, holds the caricature control; a mouse move
// makes it the active view.
#include "CChild3View.h"

#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include "CaricaturePanel.h"

CChild3View::CChild3View(CMimicDoc* document, QWidget* parent)
    : CMimicView(document, ActiveView::kEmpty, parent) {
  // The window background of the platform's palette.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  // The caricature control sits at the top of the pane, right under the preview it acts on.
  panel_ = new CaricaturePanel(document, this);
  // The pane keeps the size the splitters give it: the control never widens the column at the
  // expense of the grid.
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(panel_);
  column->addStretch(1);
}

void CChild3View::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawFocusFrame(painter);
}

void CChild3View::Print(QPrinter& printer) {
  QPainter painter;
  if (painter.begin(&printer)) painter.end();
}

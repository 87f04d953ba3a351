// Empty pane: draws nothing; a mouse move makes it the active view.
#include "CChild3View.h"

#include <QPainter>
#include <QPrinter>

CChild3View::CChild3View(CMimicDoc* document, QWidget* parent)
    : CMimicView(document, ActiveView::kEmpty, parent) {
  // The window background of the platform's palette.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
}

void CChild3View::Print(QPrinter& printer) {
  QPainter painter;
  if (painter.begin(&printer)) painter.end();
}

// The base of a document's three views: the document and the pane the view is, the mouse and
// keyboard settings they share, the repaints the document asks for through its signal, and
// the active view (a mouse move over a view, or a click that gives it the keyboard, makes it the
// frame's active view).
#pragma once

#include <QWidget>

#include "RunState.h"

class CMimicDoc;
class QPainter;
class QPrinter;

class CMimicView : public QWidget {
  Q_OBJECT

 public:
  CMimicView(CMimicDoc* document, ActiveView pane, QWidget* parent = nullptr);

  CMimicDoc* GetDocument() const { return document_; }
  // Prints the view's drawing, scaled to the page.
  virtual void Print(QPrinter& printer) = 0;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // While the view has the keyboard (F6 brought it there): a frame in the highlight colour
  // inside its edge, so that a person sees where the keys go. The grid shows its focus cell
  // instead.
  void DrawFocusFrame(QPainter& painter) const;
  // The view's size in device pixels (its logical size times the device pixel ratio): what
  // the faces are drawn at, so that they are as sharp on a scaled screen as on a plain one.
  QSize DeviceSize() const;
  // A point of a mouse event in device pixels.
  QPoint DevicePoint(const QPointF& logical) const;

  CMimicDoc* document_ = nullptr;

 private:
  ActiveView pane_;
};

// The preview view: the face last under the mouse in the population view, as large as the
// pane allows. A right double click outputs it.
#pragma once

#include <QImage>
#include <QWidget>

class CMimicDoc;
class QPrinter;

class CChild2View : public QWidget {
  Q_OBJECT

 public:
  explicit CChild2View(CMimicDoc* document, QWidget* parent = nullptr);

  CMimicDoc* GetDocument() const { return document_; }
  void Print(QPrinter& printer);
  int PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  CMimicDoc* document_ = nullptr;
  int paints_ = 0;
};

// The empty pane below the preview: draws nothing and only takes part in the active view.
#pragma once

#include <QWidget>

class CMimicDoc;
class QPrinter;

class CChild3View : public QWidget {
  Q_OBJECT

 public:
  explicit CChild3View(CMimicDoc* document, QWidget* parent = nullptr);

  CMimicDoc* GetDocument() const { return document_; }
  // Prints an empty page.
  void Print(QPrinter& printer);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  CMimicDoc* document_ = nullptr;
};

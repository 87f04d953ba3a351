// The preview view: the face last under the mouse or the focus cell in the population view, as
// large as the pane allows. A right double click outputs it (and the run log names it).
#pragma once

#include <memory>

#include "CMimicView.h"

class SmoothSurface;

class CChild2View : public CMimicView {
  Q_OBJECT

 public:
  explicit CChild2View(CMimicDoc* document, QWidget* parent = nullptr);
  ~CChild2View() override;

  void Print(QPrinter& printer) override;
  int PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The off-screen picture of the client area at device pixels, kept while the size stays.
  std::unique_ptr<SmoothSurface> picture_;
  int paints_ = 0;
};

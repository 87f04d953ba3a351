// The pane below the preview: the caricature control, and its part in the active view.
#pragma once

#include "CMimicView.h"

class CaricaturePanel;

class CChild3View : public CMimicView {
  Q_OBJECT

 public:
  explicit CChild3View(CMimicDoc* document, QWidget* parent = nullptr);

  // Prints an empty page.
  void Print(QPrinter& printer) override;
  CaricaturePanel* Panel() const { return panel_; }
  // No minimum of its own: the splitters lay the panes out as they would without the control.
  QSize minimumSizeHint() const override { return {}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CaricaturePanel* panel_ = nullptr;
};

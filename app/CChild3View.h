// The empty pane below the preview: draws nothing and only takes part in the active view.
#pragma once

#include "CMimicView.h"

class CChild3View : public CMimicView {
  Q_OBJECT

 public:
  explicit CChild3View(CMimicDoc* document, QWidget* parent = nullptr);

  // Prints an empty page.
  void Print(QPrinter& printer) override;
};

// The splitter of a child frame: a static splitter whose first pane starts at an ideal size
// and whose active pane is the frame's active view.
#pragma once

#include <QSplitter>

class CViewExSplitWnd : public QSplitter {
  Q_OBJECT

 public:
  explicit CViewExSplitWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The first pane's ideal extent (width of column 0 or height of row 0); the last pane takes
  // the rest. Applied at every resize until the user drags the splitter bar; from then on
  // the user's sizes stay.
  // With square set, the first pane is a square as wide as the splitter (a preview at least
  // as large as the ideal extent); otherwise the layout rule for the grid applies, narrowed
  // so that the column beside it is at least one grid cell wide (WindowFit.h).
  void SetIdealFirstPane(int extent, bool square);
  // Where the person last dragged the bar is kept under the settings key and taken in place of
  // the ideal extent by every splitter made later with the same key (one per screen size).
  void RememberAs(const QString& settingsKey);

  // The active view of the splitter's frame; when the frame has none, the widget that has the
  // keyboard focus. It names no row or column.
  QWidget* GetActivePane() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyIdealSizes();

  int idealFirst_ = 0;
  bool square_ = false;
  bool pending_ = false;  // false once the user has dragged the bar
  QString settingsKey_;
  int remembered_ = 0;  // the first pane's extent last dragged to, 0 for none
};

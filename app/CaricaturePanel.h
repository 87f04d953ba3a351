// The caricature tools beside the preview: the strength control (a slider and a spin box,
// 0-300 %, and a word when the hovered face would break at that strength and a weaker one is
// drawn) and the list of locked features, each with a button that removes the lock.
#pragma once

#include <QStringList>
#include <QWidget>

class CMimicDoc;
class QLabel;
class QSlider;
class QSpinBox;
class QVBoxLayout;

class CaricaturePanel : public QWidget {
  Q_OBJECT

 public:
  explicit CaricaturePanel(CMimicDoc* document, QWidget* parent = nullptr);

  QSpinBox* StrengthBox() const { return box_; }
  QSlider* StrengthSlider() const { return slider_; }
  // The text under the control: empty while the preview draws the strength asked for.
  QString UsedText() const;
  // The lines of the lock list ("目: 2:5"), in region order; empty without locks.
  QStringList LockLines() const;

 private:
  // Shows the strength the preview drew with, after each preview paint.
  void ShowUsed(int usedPercent, int requestedPercent);
  // Rebuilds the lock list from the run's locks.
  void ShowLocks();

  CMimicDoc* document_ = nullptr;
  QSlider* slider_ = nullptr;
  QSpinBox* box_ = nullptr;
  QLabel* used_ = nullptr;
  QVBoxLayout* lockRows_ = nullptr;
  QLabel* noLocks_ = nullptr;
  QStringList lockLines_;
};

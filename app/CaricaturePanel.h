// The caricature strength control beside the preview: a slider and a spin box (0-300 %), and a
// word when the hovered face would break at that strength and a weaker one is drawn.
#pragma once

#include <QWidget>

class CMimicDoc;
class QLabel;
class QSlider;
class QSpinBox;

class CaricaturePanel : public QWidget {
  Q_OBJECT

 public:
  explicit CaricaturePanel(CMimicDoc* document, QWidget* parent = nullptr);

  QSpinBox* StrengthBox() const { return box_; }
  QSlider* StrengthSlider() const { return slider_; }
  // The text under the control: empty while the preview draws the strength asked for.
  QString UsedText() const;

 private:
  // Shows the strength the preview drew with, after each preview paint.
  void ShowUsed(int usedPercent, int requestedPercent);

  CMimicDoc* document_ = nullptr;
  QSlider* slider_ = nullptr;
  QSpinBox* box_ = nullptr;
  QLabel* used_ = nullptr;
};

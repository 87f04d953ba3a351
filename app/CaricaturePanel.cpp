// The caricature strength control: slider and spin box kept in step, the document told of each
// change, and the strength really used shown after each preview paint.
#include "CaricaturePanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "CMimicDoc.h"
#include "Exaggeration.h"
#include "FaceRegionLabels.h"

CaricaturePanel::CaricaturePanel(CMimicDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  auto* label = new QLabel(tr("誇張(&K):"), this);
  slider_ = new QSlider(Qt::Horizontal, this);
  box_ = new QSpinBox(this);
  used_ = new QLabel(this);
  label->setBuddy(box_);
  slider_->setRange(kExaggerationMin, kExaggerationMax);
  slider_->setSingleStep(5);
  slider_->setPageStep(25);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(kExaggerationNeutral);
  box_->setRange(kExaggerationMin, kExaggerationMax);
  box_->setSingleStep(5);
  box_->setSuffix(QStringLiteral(" %"));
  const QString tip =
      tr("似顔絵の誇張: 平均の顔との違いを強めます。100 % は育てたままの顔、0 % は平均の顔です。"
         "プレビューと出力に効きます。");
  for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(slider_),
                     static_cast<QWidget*>(box_)}) {
    w->setToolTip(tip);
  }
  used_->setWordWrap(true);

  // Stacked, so that the control fits the narrow column beside the grid whatever the language:
  // the label on a row of its own (a translation may be longer than the column is wide), the box
  // and the slider under it, then the word about the strength used.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->addWidget(label, 0, 0, 1, 2);
  grid->addWidget(box_, 1, 0);
  grid->addWidget(slider_, 1, 1);
  grid->addWidget(used_, 2, 0, 1, 2);
  auto* locksTitle = new QLabel(tr("固定した特徴:"), this);
  noLocks_ = new QLabel(
      tr("なし (顔を右クリックするか、選んだ顔で Shift+F10 を押して固定できます)"), this);
  noLocks_->setWordWrap(true);
  // Wrapped texts take the column's width, never widen it, and get the height their lines
  // need at that width (a size policy set after setWordWrap would drop that).
  QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Preferred);
  wrapped.setHeightForWidth(true);
  noLocks_->setSizePolicy(wrapped);
  lockRows_ = new QVBoxLayout;
  grid->addWidget(locksTitle, 3, 0, 1, 2);
  grid->addWidget(noLocks_, 4, 0, 1, 2);
  grid->addLayout(lockRows_, 5, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  slider_->setMinimumWidth(0);
  used_->setSizePolicy(wrapped);

  const int start = document_ != nullptr ? document_->Run().exaggeration : kExaggerationNeutral;
  slider_->setValue(start);
  box_->setValue(start);
  connect(slider_, &QSlider::valueChanged, box_, &QSpinBox::setValue);
  connect(box_, &QSpinBox::valueChanged, slider_, &QSlider::setValue);
  connect(box_, &QSpinBox::valueChanged, this, [this](int percent) {
    if (document_ != nullptr) document_->SetExaggeration(percent);
  });
  if (document_ != nullptr) {
    connect(document_, &CMimicDoc::PreviewExaggerationUsed, this, &CaricaturePanel::ShowUsed);
    connect(document_, &CMimicDoc::LocksChanged, this, &CaricaturePanel::ShowLocks);
  }
  ShowLocks();
}

QStringList CaricaturePanel::LockLines() const {
  return lockLines_;
}

void CaricaturePanel::ShowLocks() {
  while (QLayoutItem* item = lockRows_->takeAt(0)) {
    if (QLayout* row = item->layout()) {
      while (QLayoutItem* part = row->takeAt(0)) {
        delete part->widget();
        delete part;
      }
    }
    delete item;
  }
  lockLines_.clear();
  if (document_ != nullptr) {
    const FeatureLocks& locks = document_->Run().locks;
    for (int r = 0; r < kFaceRegionCount; ++r) {
      if (!locks.locked[r]) continue;
      const auto region = static_cast<FaceRegion>(r);
      const QString line =
          FaceRegionLabel(region) + QStringLiteral(": ") + RecordLabel(locks.from[r]);
      lockLines_ << line;
      auto* row = new QHBoxLayout;
      auto* text = new QLabel(line, this);
      auto* remove = new QToolButton(this);
      remove->setText(tr("解除"));
      remove->setToolTip(tr("%1 の固定を解除します").arg(FaceRegionLabel(region)));
      connect(remove, &QToolButton::clicked, this, [this, region] { document_->Unlock(region); });
      row->addWidget(text, 1);
      row->addWidget(remove);
      lockRows_->addLayout(row);
    }
  }
  noLocks_->setVisible(lockLines_.isEmpty());
}

QString CaricaturePanel::UsedText() const {
  return used_->text();
}

void CaricaturePanel::ShowUsed(int usedPercent, int requestedPercent) {
  const QString text =
      usedPercent == requestedPercent
          ? QString()
          : tr("この顔は %1 % までしか誇張できません (それ以上は顔が崩れます)").arg(usedPercent);
  // A label that changes asks its pane for a new layout: only when the words change.
  if (text != used_->text()) used_->setText(text);
}

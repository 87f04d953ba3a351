// The settings dialog: the export folder choice and the folders in use.
#include "CPreferencesDlg.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user choose between the default folder and one typed or browsed for, and gives the
// result back as a single string. An empty string means the default both on the way in (saved) and
// on the way out (SavedFolder). Nothing is stored here: accepting only closes the dialog, so the
// choice has to be read through SavedFolder.
CPreferencesDlg::CPreferencesDlg(const QString& saved, const QString& defaultFolder,
                                 const QString& inUse, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("設定"));

  auto* group = new QGroupBox(tr("書き出し先のフォルダ"), this);
  defaultChoice_ =
      new QRadioButton(tr("ピクチャ フォルダの Mimic（初めての書き出しで作られます）"), group);
  auto* defaultPath = new QLabel(defaultFolder, group);
  defaultPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ownChoice_ = new QRadioButton(tr("次のフォルダ（すでにあるフォルダ）:"), group);
  folderField_ = new QLineEdit(saved, group);
  auto* browse = new QPushButton(tr("参照(&B)..."), group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(defaultChoice_, 0, 0, 1, 2);
  grid->addWidget(defaultPath, 1, 0, 1, 2);
  grid->setColumnMinimumWidth(0, 360);
  grid->addWidget(ownChoice_, 2, 0, 1, 2);
  grid->addWidget(folderField_, 3, 0);
  grid->addWidget(browse, 3, 1);
  defaultPath->setIndent(24);

  (saved.isEmpty() ? defaultChoice_ : ownChoice_)->setChecked(true);
  // The toggled connections below are made after the initial choice was set, so they miss it; the
  // field and the button get their first state by hand.
  folderField_->setEnabled(!saved.isEmpty());
  browse->setEnabled(!saved.isEmpty());
  connect(ownChoice_, &QRadioButton::toggled, folderField_, &QWidget::setEnabled);
  connect(ownChoice_, &QRadioButton::toggled, browse, &QWidget::setEnabled);
  connect(browse, &QPushButton::clicked, this, &CPreferencesDlg::Browse);

  auto* current = new QLabel(inUse, this);
  current->setTextInteractionFlags(Qt::TextSelectableByMouse);
  current->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(current);
  layout->addWidget(buttons);
}

// A field left blank, or holding only spaces, gives the same empty string as the default choice.
// Text typed in the field while the default is chosen is ignored.
QString CPreferencesDlg::SavedFolder() const {
  return ownChoice_->isChecked() ? folderField_->text().trimmed() : QString();
}

// The folder picker returns an empty string when it is cancelled, and the field then keeps its
// text.
void CPreferencesDlg::Browse() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, tr("書き出し先のフォルダ"), folderField_->text());
  if (!folder.isEmpty()) folderField_->setText(folder);
}

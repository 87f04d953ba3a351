// The settings dialog: where exports go when the program is not started in a project folder
// (the Pictures folder's Mimic/, or a folder of the user's choice), with the folders in use.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

class CPreferencesDlg : public QDialog {
  Q_OBJECT

 public:
  // saved: the export folder setting (empty: the default); defaultFolder: the Pictures folder's
  // Mimic/; inUse: lines that say which folders the open program uses now and why.
  CPreferencesDlg(const QString& saved, const QString& defaultFolder, const QString& inUse,
                  QWidget* parent = nullptr);

  // The setting to keep: empty for the default folder.
  QString SavedFolder() const;
  // For tests: the two choices and the folder field.
  QRadioButton* DefaultChoice() const { return defaultChoice_; }
  QRadioButton* OwnChoice() const { return ownChoice_; }
  QLineEdit* FolderField() const { return folderField_; }

 private:
  void Browse();

  QRadioButton* defaultChoice_ = nullptr;
  QRadioButton* ownChoice_ = nullptr;
  QLineEdit* folderField_ = nullptr;
};

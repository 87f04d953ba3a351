// The about box: the program's icon, its name and a line about it, and an OK button, laid out
// in dialog units of its 9-point font; below them, where the program reads and writes.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // folders: lines naming the faces', exports' and run files' folders (may be empty).
  explicit CAboutDlg(const QString& folders = QString(), QWidget* parent = nullptr);
};

// The about box: the program's icon, its name and a line about it, and an OK button, laid out
// in dialog units of its 9-point font.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

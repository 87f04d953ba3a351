// Support for the window tests: the Qt application, a watcher that answers modal dialogs as
// they open, and the end-process hook that records instead of exiting.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

class CChildFrame;
class CMainFrame;
class QWidget;

// Creates the one QApplication of the test binary (offscreen platform, set by CTest).
void EnsureQtApplication();

// Exit codes passed to EndProcess since the last ClearEndCodes; the hook records them.
void InstallEndProcessRecorder();
const std::vector<int>& EndCodes();
void ClearEndCodes();

// Answers every modal dialog while it lives: message boxes are recorded and closed with
// boxAnswer (OK unless set; a close question takes Save, Discard or Cancel),
// colour dialogs get pickColor (or are cancelled when it is invalid), file dialogs get
// fileName (or are cancelled when it is empty; Export As's also gets exportSize when it is set),
// other dialogs are recorded and closed (a print preview's page count first).
class ModalWatcher {
 public:
  ModalWatcher();
  ~ModalWatcher();

  QColor pickColor;
  QString fileName;
  int exportSize = 0;
  int exportSmooth = 0;        // Export As's smooth edges: 0 off (the exact pixels), 1 on
  int boxAnswer = 0x00000400;  // QMessageBox::Ok

  QStringList texts;    // message box texts, in order
  QStringList details;  // each box's informative text, under its words
  QStringList titles;   // window titles of every dialog answered, in order
  QList<int> icons;     // message box icons (QMessageBox::Icon)
  int colorDialogs = 0;
  QColor colorShown;  // the colour a colour dialog opened with
  int fileDialogs = 0;
  int otherDialogs = 0;
  int previewPages = -1;  // the pages a print preview dialog showed

 private:
  void Poll();
  QTimer timer_;
  QPointer<QWidget> answered_;  // the dialog last answered, in case it refused the answer
};

// Lets pending events (paints, updates) run.
void Settle();

// A main frame for a desktop of the given size, shown and exposed, with one new run open and
// painted; the run's frame, or nullptr (with a test failure) when any step went wrong.
CChildFrame* OpenMainFrameWithNewRun(std::unique_ptr<CMainFrame>& frame, int desktopWidth,
                                     int desktopHeight);

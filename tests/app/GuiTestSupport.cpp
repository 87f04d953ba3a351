// Window test support.
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CMainFrame.h"

namespace {

// Keeps one Qt application alive for the tests, records exit codes passed to the end-process hook,
// and answers modal dialogs from a timer. ModalWatcher polls every 10 ms; because a modal dialog
// runs its own event loop, the timer still fires while the code that opened the dialog is blocked,
// and closing the dialog lets that code go on.
std::vector<int> g_endCodes;

void RecordEnd(int code) {
  g_endCodes.push_back(code);
}

}  // namespace

void EnsureQtApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "mimic_gui_test";
  static char* argv[] = {name, nullptr};
  // Settings the tests change go to a test folder, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  new QApplication(argc, argv);
  // ... and one of this process's own: ctest runs test processes side by side, and one
  // process's recent files or output folder must not show up in another's checks.
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

void InstallEndProcessRecorder() {
  SetEndProcessHook(&RecordEnd);
}
const std::vector<int>& EndCodes() {
  return g_endCodes;
}
void ClearEndCodes() {
  g_endCodes.clear();
}

ModalWatcher::ModalWatcher() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ModalWatcher::~ModalWatcher() {
  timer_.stop();
}

void ModalWatcher::Poll() {
  QWidget* w = QApplication::activeModalWidget();
  if (w == nullptr || !w->isVisible()) {
    answered_ = nullptr;
    return;
  }
  // A file dialog still open after its answer refused the name: closing it fails the test at
  // its checks instead of hanging it.
  if (w == answered_) {
    static_cast<QDialog*>(w)->reject();
    answered_ = nullptr;
    return;
  }
  titles << w->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    texts << box->text();
    details << box->informativeText();
    // MIMIC_TEST_BOX_PNG=FILE saves the box as shown, to look at it.
    if (qEnvironmentVariableIsSet("MIMIC_TEST_BOX_PNG")) {
      box->grab().save(qEnvironmentVariable("MIMIC_TEST_BOX_PNG"));
    }
    icons << int(box->icon());
    box->done(boxAnswer);
  } else if (auto* colour = qobject_cast<QColorDialog*>(w)) {
    ++colorDialogs;
    colorShown = colour->currentColor();
    if (pickColor.isValid()) {
      colour->setCurrentColor(pickColor);
      colour->accept();
    } else {
      colour->reject();
    }
  } else if (auto* file = qobject_cast<QFileDialog*>(w)) {
    ++fileDialogs;
    answered_ = file;
    if (fileName.isEmpty()) {
      file->reject();
    } else {
      if (auto* size = file->findChild<QSpinBox*>(QStringLiteral("exportSize"));
          size != nullptr && exportSize > 0) {
        size->setValue(exportSize);
      }
      if (auto* smooth = file->findChild<QCheckBox*>(QStringLiteral("exportSmooth"))) {
        smooth->setChecked(exportSmooth != 0);
      }
      file->selectFile(fileName);
      // selectFile leaves the name field alone while it has the keyboard focus, which it may or
      // may not have by now; the name typed into the field is what the dialog returns.
      if (auto* edit = file->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        edit->setText(fileName);
      }
      static_cast<QDialog*>(file)->accept();  // public in the base class
    }
  } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
    ++otherDialogs;
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
      previewPages = preview->pageCount();
    }
    dialog->reject();
  }
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(5);
  }
}

CChildFrame* OpenMainFrameWithNewRun(std::unique_ptr<CMainFrame>& frame, int desktopWidth,
                                     int desktopHeight) {
  frame = std::make_unique<CMainFrame>(desktopWidth, desktopHeight);
  frame->show();
  CChildFrame* child = frame->OnFileNew();
  EXPECT_NE(child, nullptr);
  const bool exposed = QTest::qWaitForWindowExposed(frame.get());
  EXPECT_TRUE(exposed);
  Settle();
  return exposed ? child : nullptr;
}

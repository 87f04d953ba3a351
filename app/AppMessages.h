// The program's message boxes and its end after a fatal one.
#pragma once

#include <QMessageBox>

class QWidget;

// Ends the process with the given exit code. Tests replace it so that a fatal message does
// not end the test binary; the code after a call must therefore return safely.
using EndProcessFn = void (*)(int exitCode);
void SetEndProcessHook(EndProcessFn hook);  // nullptr restores std::exit
void EndProcess(int exitCode);

// A data-file or generation-limit failure: a box with no owner window, caption "error", an OK
// button and no icon; when it is closed the process ends with -1.
void ShowFatalError(const char* utf8Text);
// The generation-limit error alone (no owner, caption "error", no icon), without ending.
void ShowErrorBox(const char* utf8Text);
// The last-generation notice: no owner, empty caption, no icon.
void ShowNoticeBox(const char* utf8Text);
// A message of the running program: caption the application title, owned by the main frame.
void ShowAppMessage(QWidget* owner, const char* utf8Text, QMessageBox::Icon icon);

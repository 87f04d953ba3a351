// The program's message boxes and its end after a fatal one.
#pragma once

#include <QMessageBox>

#include "Message.h"

class QWidget;

// Ends the process with the given exit code. Tests replace it so that a fatal message does
// not end the test binary; the code after a call must therefore return safely.
using EndProcessFn = void (*)(int exitCode);
void SetEndProcessHook(EndProcessFn hook);  // nullptr restores std::exit
void EndProcess(int exitCode);

// A data-file or generation-limit failure: a box with no owner window, caption "error", an OK
// button and no icon; when it is closed the process ends with -1.
void ShowFatalError(const Message& message);
// The generation-limit error alone (no owner, caption "error", no icon), without ending.
void ShowErrorBox(const Message& message);
// The last-generation notice: no owner, empty caption, no icon.
void ShowNoticeBox(const Message& message);
// A message of the running program: caption the application title, owned by the main frame;
// the program's own text (translated already) or one of the core's.
void ShowAppMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon);
void ShowAppMessage(QWidget* owner, const Message& message, QMessageBox::Icon icon);

// Message boxes and the process end.
#include "AppMessages.h"

#include <cstdio>
#include <cstdlib>

#include "Resource.h"
#include "RunMessages.h"

namespace {

EndProcessFn g_endProcess = nullptr;

void ShowBox(QWidget* owner, const char* caption, const QString& text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QString::fromUtf8(caption), text, QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

void SetEndProcessHook(EndProcessFn hook) {
  g_endProcess = hook;
}

void EndProcess(int exitCode) {
  if (g_endProcess != nullptr) {
    g_endProcess(exitCode);
    return;
  }
  std::exit(exitCode);
}

void ShowFatalError(const Message& message) {
  // Also on stderr: started from a terminal or a script, the reason is seen without the box.
  std::fprintf(stderr, "mimic: %s\n", RunMessageText(message).toUtf8().constData());
  ShowErrorBox(message);
  EndProcess(-1);
}

void ShowErrorBox(const Message& message) {
  ShowBox(nullptr, kErrorCaption, RunMessageText(message), QMessageBox::NoIcon);
}

void ShowNoticeBox(const Message& message) {
  ShowBox(nullptr, "", RunMessageText(message), QMessageBox::NoIcon);
}

void ShowAppMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
  ShowBox(owner, kAppTitle, text, icon);
}

void ShowAppMessage(QWidget* owner, const Message& message, QMessageBox::Icon icon) {
  ShowBox(owner, kAppTitle, RunMessageText(message), icon);
}

// Message boxes and the process end.
#include "AppMessages.h"

#include <cstdio>
#include <cstdlib>

#include "Resource.h"
#include "RunMessages.h"

namespace {

EndProcessFn g_endProcess = nullptr;

void ShowBox(QWidget* owner, const char* caption, const char* text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QString::fromUtf8(caption), RunMessageText(text), QMessageBox::Ok, owner);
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

void ShowFatalError(const char* utf8Text) {
  // Also on stderr: started from a terminal or a script, the reason is seen without the box.
  std::fprintf(stderr, "mimic: %s\n", utf8Text);
  ShowErrorBox(utf8Text);
  EndProcess(-1);
}

void ShowErrorBox(const char* utf8Text) {
  ShowBox(nullptr, kErrorCaption, utf8Text, QMessageBox::NoIcon);
}

void ShowNoticeBox(const char* utf8Text) {
  ShowBox(nullptr, "", utf8Text, QMessageBox::NoIcon);
}

void ShowAppMessage(QWidget* owner, const char* utf8Text, QMessageBox::Icon icon) {
  ShowBox(owner, kAppTitle, utf8Text, icon);
}

// Message boxes and the process end.
#include "AppMessages.h"

#include <cstdio>
#include <cstdlib>

#include "Resource.h"
#include "RunMessages.h"

namespace {

// The boxes share one modal helper, and the process ends through a replaceable hook. While the
// hook is null, EndProcess calls std::exit; with a hook set, control can come back to the caller.
EndProcessFn g_endProcess = nullptr;

void ShowBox(QWidget* owner, const char* caption, const QString& text, QMessageBox::Icon icon,
             const QString& detail = {}) {
  QMessageBox box(icon, QString::fromUtf8(caption), text, QMessageBox::Ok, owner);
  box.setInformativeText(detail);
  box.exec();
}

// A reason the message's words leave out (the data file a starting-face message is about, the
// output's file that failed), shown under those words, which stay as they are.
QString DetailOf(const Message& message) {
  const Message reason = message.Reason();
  if ((ShapeOf(message.Id()).arguments & kArgReason) != 0 || !reason) return {};
  return RunMessageText(reason);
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
  const QString detail = DetailOf(message);
  if (!detail.isEmpty()) std::fprintf(stderr, "mimic: %s\n", detail.toUtf8().constData());
  ShowErrorBox(message);
  EndProcess(-1);
}

void ShowErrorBox(const Message& message) {
  ShowBox(nullptr, kErrorCaption, RunMessageText(message), QMessageBox::NoIcon, DetailOf(message));
}

void ShowNoticeBox(const Message& message) {
  ShowBox(nullptr, "", RunMessageText(message), QMessageBox::NoIcon);
}

void ShowAppMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
  ShowBox(owner, kAppTitle, text, icon);
}

void ShowAppMessage(QWidget* owner, const Message& message, QMessageBox::Icon icon) {
  ShowBox(owner, kAppTitle, RunMessageText(message), icon, DetailOf(message));
}

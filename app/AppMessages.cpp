// Message boxes and the process end.
#include "AppMessages.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FaceInfoWriter.h"
#include "GenerationArchive.h"
#include "GenerationClock.h"
#include "OutputFace.h"
#include "Resource.h"

namespace {

EndProcessFn g_endProcess = nullptr;

// The run's fixed messages, written in the core without Qt, marked here for translation; the
// checks keep each one the same text as the core's.
constexpr const char* kRunMessages[] = {
    QT_TRANSLATE_NOOP("RunMessage", "顔情報を出力しました"),
    QT_TRANSLATE_NOOP("RunMessage", "画像ファイルの保存に失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "出力フォルダがありません。顔情報は出力されませんでした"),
    QT_TRANSLATE_NOOP("RunMessage", "テキストファイルopenに失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "テキストファイルcloseに失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "許容された世代数を超えました"),
    QT_TRANSLATE_NOOP("RunMessage", "これが最後の世代です"),
};
constexpr bool IsRunMessage(std::string_view text) {
  for (std::string_view m : kRunMessages) {
    if (m == text) return true;
  }
  return false;
}
static_assert(IsRunMessage(kOutputDoneText) && IsRunMessage(kPictureWriteFailedText) &&
              IsRunMessage(kOutputFolderMissingText) && IsRunMessage(kTextOpenFailedMessage) &&
              IsRunMessage(kTextCloseFailedMessage) && IsRunMessage(kLogOpenFailedText) &&
              IsRunMessage(kLogCloseFailedText) && IsRunMessage(kGenerationLimitText) &&
              IsRunMessage(kLastGenerationText));

void ShowBox(QWidget* owner, const char* caption, const char* text, QMessageBox::Icon icon) {
  QMessageBox box(icon, QString::fromUtf8(caption), RunMessageText(text), QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

QString RunMessageText(const char* utf8Text) {
  // Any other text (the program's own, already translated, or a run file's message) is shown
  // as it is.
  return QCoreApplication::translate("RunMessage", utf8Text);
}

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

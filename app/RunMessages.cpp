// The program's catalogue of the core's messages: the Japanese text of each id (the program's
// own wording), translated through Qt's translation files, arguments put in with QString::arg.
#include "RunMessages.h"

#include <QCoreApplication>

namespace {

// Turns a core message into the text shown to the person. The id indexes the table directly, the
// row's text is the key for Qt's translation lookup, and the message's arguments fill its
// placeholders. A reason is itself a message and goes through the same function, so nested texts
// come out in the same language. A compile-time check keeps rows and ids aligned, which the
// unsearched indexing depends on; it doesn't compare placeholders with arguments.
constexpr const char* kContext = "RunMessage";

// The id serves the compile-time check alone; lookups go by position. The text is a string
// literal, so a pointer to it stays valid for the whole run.
struct CatalogueEntry {
  MessageId id;
  const char* text;
};

// One row per id, in id order; %1, %2 are the arguments in the order Message.h gives them.
constexpr CatalogueEntry kCatalogue[] = {
    {MessageId::kNone, ""},
    // The starting-face files' messages are English in both languages, as they have always been.
    {MessageId::kFaceFileOpen, QT_TRANSLATE_NOOP("RunMessage", "can't open face data file")},
    {MessageId::kFacePoints, QT_TRANSLATE_NOOP("RunMessage", "can't get face feature points")},
    {MessageId::kFaceFlags, QT_TRANSLATE_NOOP("RunMessage", "can't get face flag")},
    {MessageId::kFaceCrOnly,
     QT_TRANSLATE_NOOP("RunMessage",
                       "can't read face data file: its lines end in CR only (use LF or CR LF)")},
    {MessageId::kHaegiwaFileOpen, QT_TRANSLATE_NOOP("RunMessage", "can't open haegiwa data file")},
    {MessageId::kHaegiwaPoints,
     QT_TRANSLATE_NOOP("RunMessage", "can't get haegiwa feature points")},
    {MessageId::kHaegiwaFlags, QT_TRANSLATE_NOOP("RunMessage", "can't get haegiwa flag")},
    {MessageId::kHaegiwaCrOnly,
     QT_TRANSLATE_NOOP("RunMessage",
                       "can't read haegiwa data file: its lines end in CR only (use LF or CR LF)")},
    {MessageId::kKamiyousoFileOpen,
     QT_TRANSLATE_NOOP("RunMessage", "can't open kamiyouso data file")},
    {MessageId::kKamiyousoPoints,
     QT_TRANSLATE_NOOP("RunMessage", "can't get kamiyouso feature points")},
    {MessageId::kKamiyousoFlags, QT_TRANSLATE_NOOP("RunMessage", "can't get kamiyouso flag")},
    {MessageId::kKamiyousoCrOnly,
     QT_TRANSLATE_NOOP(
         "RunMessage",
         "can't read kamiyouso data file: its lines end in CR only (use LF or CR LF)")},
    {MessageId::kOutputDone, QT_TRANSLATE_NOOP("RunMessage", "顔情報を出力しました")},
    {MessageId::kPictureWriteFailed,
     QT_TRANSLATE_NOOP("RunMessage", "画像ファイルの保存に失敗しました")},
    {MessageId::kOutputFolderMissing,
     QT_TRANSLATE_NOOP("RunMessage", "出力フォルダがありません。顔情報は出力されませんでした")},
    {MessageId::kTextOpenFailed,
     QT_TRANSLATE_NOOP("RunMessage", "テキストファイルopenに失敗しました")},
    {MessageId::kTextCloseFailed,
     QT_TRANSLATE_NOOP("RunMessage", "テキストファイルcloseに失敗しました")},
    {MessageId::kGenerationLimit, QT_TRANSLATE_NOOP("RunMessage", "許容された世代数を超えました")},
    {MessageId::kLastGeneration, QT_TRANSLATE_NOOP("RunMessage", "これが最後の世代です")},
    {MessageId::kRunFileSaveFailed,
     QT_TRANSLATE_NOOP("RunMessage", "「%1」の保存に失敗しました（%2）")},
    {MessageId::kRunFileOpenFailed,
     QT_TRANSLATE_NOOP("RunMessage", "「%1」を開けませんでした（%2）")},
    {MessageId::kRunFileTooLarge,
     QT_TRANSLATE_NOOP("RunMessage",
                       "「%1」は大きすぎて開けません（%2 MB "
                       "を超えるファイルは系列ファイルでも履歴ファイルでもありません）")},
    {MessageId::kNotARunFile,
     QT_TRANSLATE_NOOP("RunMessage", "「%1」は系列ファイルでも履歴ファイルでもありません")},
    {MessageId::kRunFileNewer,
     QT_TRANSLATE_NOOP("RunMessage",
                       "「%1」はこの版より新しい系列ファイルです（形式 %2）。開けません")},
    {MessageId::kRunFileDamaged, QT_TRANSLATE_NOOP("RunMessage", "「%1」は壊れています：%2")},
    {MessageId::kRunLogRefused,
     QT_TRANSLATE_NOOP("RunMessage", "「%1」は履歴ファイルとして読めません：%2")},
    {MessageId::kCutShort,
     QT_TRANSLATE_NOOP("RunMessage", "途中で切れているか、書式が崩れています")},
    {MessageId::kBadEntry,
     QT_TRANSLATE_NOOP("RunMessage", "項目「%1」がないか、値が正しくありません")},
    {MessageId::kEntryTwice, QT_TRANSLATE_NOOP("RunMessage", "項目「%1」が二度あります")},
    {MessageId::kTooManyValues,
     QT_TRANSLATE_NOOP("RunMessage", "系列ファイルが持つより多くの値や深い入れ子があります")},
    {MessageId::kMarksOutOfRange,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に範囲外の個体があります")},
    {MessageId::kMarksTwice,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に同じ個体が二度あります")},
    {MessageId::kStartFacesUnreadable,
     QT_TRANSLATE_NOOP("RunMessage", "最初の顔が読み込めません（%1）")},
    {MessageId::kStepNotRepeated,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の交配が保存されたとおりに再現できません")},
    {MessageId::kNotShiftJis,
     QT_TRANSLATE_NOOP("RunMessage", "Shift-JIS の文字として読めない部分があります")},
    {MessageId::kLogFirstLines,
     QT_TRANSLATE_NOOP("RunMessage", "最初の二行が履歴の形ではありません")},
    {MessageId::kLogHeadingMissing,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の見出しがありません")},
    {MessageId::kLogTimeWrong,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の時間が履歴の書く形ではありません")},
    {MessageId::kLogMarksUnreadable, QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択が読めません")},
    {MessageId::kLogRecordUnreadable,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の個体が読めません")},
    {MessageId::kLogMarksWrong,
     QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に範囲外か重複した個体があります")},
    {MessageId::kLogLastOutputUnreadable,
     QT_TRANSLATE_NOOP("RunMessage", "最後に出力した個体が読めません")},
    {MessageId::kLogLastOutputOutOfRange,
     QT_TRANSLATE_NOOP("RunMessage", "最後に出力した個体が範囲外です")},
    {MessageId::kLogExtraLines,
     QT_TRANSLATE_NOOP("RunMessage", "最後の世代の後に余分な行があります")},
    {MessageId::kLogCannotBreed, QT_TRANSLATE_NOOP("RunMessage", "第%1世代を交配できません")},
    {MessageId::kInDataFile, QT_TRANSLATE_NOOP("RunMessage", "ファイル: %1")},
    {MessageId::kDataFileUnopened, QT_TRANSLATE_NOOP("RunMessage", "ファイル: %1（%2）")},
    {MessageId::kOutputFileFailed,
     QT_TRANSLATE_NOOP("RunMessage",
                       "%1: %2。出力フォルダの七つのファイルはどれも置き換えていません")},
};

// The count is compared first, so the loop can't index past a short table. Then row i must carry
// id i: with rows 3 and 4 swapped, i = 3 meets id 4 and the build stops. A new id therefore needs
// its row at the same place as in the enum.
constexpr bool CatalogueInIdOrder() {
  if (sizeof kCatalogue / sizeof kCatalogue[0] != kMessageIdCount) return false;
  for (int i = 0; i < kMessageIdCount; ++i) {
    if (static_cast<int>(kCatalogue[i].id) != i || kCatalogue[i].text == nullptr) return false;
  }
  return true;
}
static_assert(CatalogueInIdOrder(), "one text per MessageId, in id order");

}  // namespace

// Id 0, kNone, has a row to keep the positions right but counts as having no text. The range test
// comes before the indexing, so a value outside the enum gives nullptr too.
const char* RunMessageSource(MessageId id) {
  const int i = static_cast<int>(id);
  return i > 0 && i < kMessageIdCount ? kCatalogue[i].text : nullptr;
}

QString RunMessageText(const Message& message) {
  const char* source = RunMessageSource(message.Id());
  // A reason without a text becomes an empty string, which still takes its place in the caller's
  // argument list.
  if (source == nullptr) return {};
  // The arguments go in all at once, so that a "%2" in a file name stays as it is.
  QStringList arguments;
  // The order of these tests numbers the placeholders: text, number, reason, system error. With
  // text and number set, the text is %1 and the number %2; with the number alone, it is %1, as in
  // the generation messages.
  const std::uint8_t shape = ShapeOf(message.Id()).arguments;
  if (shape & kArgText) arguments << QString::fromUtf8(message.Text());
  if (shape & kArgNumber) arguments << QString::number(message.Number());
  if (shape & kArgReason) arguments << RunMessageText(message.Reason());
  if (shape & kArgSystemError) arguments << QString::fromUtf8(SystemErrorText(message));
  // The context must equal the literal in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
  // nothing. Without a match translate() returns the source text, so the Japanese rows need no
  // translation file.
  QString text = QCoreApplication::translate(kContext, source);
  // Without arguments the text skips arg(), which would warn about a missing placeholder. The
  // two-argument overload replaces in one pass: "%1: %2" with "a%2b" and "x" gives "a%2b: x",
  // where chained calls would give "axb: x". The default case passes on two arguments, so a shape
  // with three needs a case of its own.
  switch (arguments.size()) {
    case 0:
      return text;
    case 1:
      return text.arg(arguments[0]);
    default:
      return text.arg(arguments[0], arguments[1]);
  }
}

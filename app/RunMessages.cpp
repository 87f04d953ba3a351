// The run's messages translated: the fixed ones by their text, the composed ones by the pattern
// they were put together from (run/RunFile.cpp, run/RunLogImport.cpp), whose parts are
// translated in turn.
#include "RunMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <string_view>
#include <vector>

#include "FaceInfoWriter.h"
#include "GenerationArchive.h"
#include "GenerationClock.h"
#include "OutputFace.h"

namespace {

constexpr const char* kContext = "RunMessage";

// The run's fixed messages, marked here for translation; the check below keeps each one the
// same text as the core's.
constexpr const char* kFixedMessages[] = {
    QT_TRANSLATE_NOOP("RunMessage", "顔情報を出力しました"),
    QT_TRANSLATE_NOOP("RunMessage", "画像ファイルの保存に失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "出力フォルダがありません。顔情報は出力されませんでした"),
    QT_TRANSLATE_NOOP("RunMessage", "テキストファイルopenに失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "テキストファイルcloseに失敗しました"),
    QT_TRANSLATE_NOOP("RunMessage", "許容された世代数を超えました"),
    QT_TRANSLATE_NOOP("RunMessage", "これが最後の世代です"),
    // Reasons inside the composed ones.
    QT_TRANSLATE_NOOP("RunMessage", "途中で切れているか、書式が崩れています"),
    QT_TRANSLATE_NOOP("RunMessage", "Shift-JIS の文字として読めない部分があります"),
    QT_TRANSLATE_NOOP("RunMessage", "最初の二行が履歴の形ではありません"),
    QT_TRANSLATE_NOOP("RunMessage", "最後に出力した個体が読めません"),
    QT_TRANSLATE_NOOP("RunMessage", "最後に出力した個体が範囲外です"),
    QT_TRANSLATE_NOOP("RunMessage", "最後の世代の後に余分な行があります"),
};
constexpr bool IsFixedMessage(std::string_view text) {
  for (std::string_view m : kFixedMessages) {
    if (m == text) return true;
  }
  return false;
}
static_assert(IsFixedMessage(kOutputDoneText) && IsFixedMessage(kPictureWriteFailedText) &&
              IsFixedMessage(kOutputFolderMissingText) && IsFixedMessage(kTextOpenFailedMessage) &&
              IsFixedMessage(kTextCloseFailedMessage) && IsFixedMessage(kLogOpenFailedText) &&
              IsFixedMessage(kLogCloseFailedText) && IsFixedMessage(kGenerationLimitText) &&
              IsFixedMessage(kLastGenerationText));

// The composed messages as the core puts them together, a part standing as %1, %2 (never
// more than two).
constexpr const char* kComposedMessages[] = {
    QT_TRANSLATE_NOOP("RunMessage", "「%1」の保存に失敗しました（%2）"),
    QT_TRANSLATE_NOOP("RunMessage", "「%1」を開けませんでした（%2）"),
    QT_TRANSLATE_NOOP("RunMessage", "「%1」は系列ファイルでも履歴ファイルでもありません"),
    QT_TRANSLATE_NOOP("RunMessage",
                      "「%1」はこの版より新しい系列ファイルです（形式 %2）。開けません"),
    QT_TRANSLATE_NOOP("RunMessage", "「%1」は壊れています：%2"),
    QT_TRANSLATE_NOOP("RunMessage", "「%1」は履歴ファイルとして読めません：%2"),
    QT_TRANSLATE_NOOP("RunMessage", "項目「%1」がないか、値が正しくありません"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に範囲外の個体があります"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に同じ個体が二度あります"),
    QT_TRANSLATE_NOOP("RunMessage", "最初の顔が読み込めません（%1）"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の交配が保存されたとおりに再現できません"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の見出しがありません"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択が読めません"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の個体が読めません"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代の選択に範囲外か重複した個体があります"),
    QT_TRANSLATE_NOOP("RunMessage", "第%1世代を交配できません"),
};

// The pattern's expression: the text literally, each %N a captured part.
QRegularExpression PatternOf(const char* pattern) {
  QString expression = QRegularExpression::escape(QString::fromUtf8(pattern));
  expression.replace(QRegularExpression(QStringLiteral("\\\\%(\\d)")), QStringLiteral("(.*)"));
  return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

QString Translate(const QString& text, int depth) {
  const QByteArray utf8 = text.toUtf8();
  const QString fixed = QCoreApplication::translate(kContext, utf8.constData());
  if (fixed != text || depth > 2) return fixed;
  static const std::vector<QRegularExpression> patterns = [] {
    std::vector<QRegularExpression> list;
    for (const char* pattern : kComposedMessages) list.push_back(PatternOf(pattern));
    return list;
  }();
  for (size_t i = 0; i < patterns.size(); ++i) {
    const QRegularExpressionMatch match = patterns[i].match(text);
    if (!match.hasMatch()) continue;
    QString translated = QCoreApplication::translate(kContext, kComposedMessages[i]);
    // A part is itself translated when it is a message of the run (a damaged file's reason);
    // the parts go in all at once, so that a "%2" in a file name stays as it is.
    QStringList parts;
    for (int n = 1; n <= match.lastCapturedIndex(); ++n) {
      parts << Translate(match.captured(n), depth + 1);
    }
    if (parts.isEmpty()) return translated;
    return parts.size() == 1 ? translated.arg(parts[0]) : translated.arg(parts[0], parts[1]);
  }
  return text;
}

}  // namespace

QString RunMessageText(const QString& text) {
  return Translate(text, 0);
}

QString RunMessageText(const char* utf8Text) {
  return Translate(QString::fromUtf8(utf8Text), 0);
}

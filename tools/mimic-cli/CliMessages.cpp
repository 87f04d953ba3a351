// mimic-cli's catalogue of the core's messages and its stderr lines.
#include "CliMessages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Lookup goes by row number, not by searching for the id. The id is kept in the row so that
// CatalogueInIdOrder can prove that both agree.
struct CatalogueEntry {
  MessageId id;
  const char* english;
  const char* japanese;  // nullptr: the English text in both (the data files' messages)
};

// One row per id, in id order; %1, %2 are the arguments in the order Message.h gives them.
// Verbatim texts stand in the English column as the program has always written them.
constexpr CatalogueEntry kCatalogue[] = {
    {MessageId::kNone, "", nullptr},
    {MessageId::kFaceFileOpen, "can't open face data file", nullptr},
    {MessageId::kFacePoints, "can't get face feature points", nullptr},
    {MessageId::kFaceFlags, "can't get face flag", nullptr},
    {MessageId::kFaceCrOnly,
     "can't read face data file: its lines end in CR only (use LF or CR LF)", nullptr},
    {MessageId::kHaegiwaFileOpen, "can't open haegiwa data file", nullptr},
    {MessageId::kHaegiwaPoints, "can't get haegiwa feature points", nullptr},
    {MessageId::kHaegiwaFlags, "can't get haegiwa flag", nullptr},
    {MessageId::kHaegiwaCrOnly,
     "can't read haegiwa data file: its lines end in CR only (use LF or CR LF)", nullptr},
    {MessageId::kKamiyousoFileOpen, "can't open kamiyouso data file", nullptr},
    {MessageId::kKamiyousoPoints, "can't get kamiyouso feature points", nullptr},
    {MessageId::kKamiyousoFlags, "can't get kamiyouso flag", nullptr},
    {MessageId::kKamiyousoCrOnly,
     "can't read kamiyouso data file: its lines end in CR only (use LF or CR LF)", nullptr},
    {MessageId::kOutputDone, "顔情報を出力しました", nullptr},
    {MessageId::kPictureWriteFailed, "A picture could not be written.",
     "画像ファイルの保存に失敗しました"},
    {MessageId::kOutputFolderMissing,
     "The output folder does not exist. The face was not exported.",
     "出力フォルダがありません。顔情報は出力されませんでした"},
    {MessageId::kTextOpenFailed, "テキストファイルopenに失敗しました", nullptr},
    {MessageId::kTextCloseFailed, "テキストファイルcloseに失敗しました", nullptr},
    {MessageId::kGenerationLimit, "許容された世代数を超えました", nullptr},
    {MessageId::kLastGeneration, "これが最後の世代です", nullptr},
    {MessageId::kRunFileSaveFailed, "cannot save '%1': %2", "「%1」の保存に失敗しました（%2）"},
    {MessageId::kRunFileOpenFailed, "cannot open '%1': %2", "「%1」を開けませんでした（%2）"},
    {MessageId::kRunFileTooLarge,
     "cannot open '%1': larger than %2 MB, which no run file or run log is",
     "「%1」は大きすぎて開けません（%2 MB "
     "を超えるファイルは系列ファイルでも履歴ファイルでもありません）"},
    {MessageId::kNotARunFile, "'%1' is neither a run file nor a run log",
     "「%1」は系列ファイルでも履歴ファイルでもありません"},
    {MessageId::kRunFileNewer,
     "'%1' is a run file of a newer version (format %2) and cannot be opened",
     "「%1」はこの版より新しい系列ファイルです（形式 %2）。開けません"},
    {MessageId::kRunFileDamaged, "'%1' is damaged: %2", "「%1」は壊れています：%2"},
    {MessageId::kRunLogRefused, "'%1' cannot be read as a run log: %2",
     "「%1」は履歴ファイルとして読めません：%2"},
    {MessageId::kCutShort, "it is cut short or its layout is broken",
     "途中で切れているか、書式が崩れています"},
    {MessageId::kBadEntry, "the entry '%1' is missing or has a wrong value",
     "項目「%1」がないか、値が正しくありません"},
    {MessageId::kEntryTwice, "the entry '%1' is there twice", "項目「%1」が二度あります"},
    {MessageId::kTooManyValues, "it holds more values or deeper nesting than a run file has",
     "系列ファイルが持つより多くの値や深い入れ子があります"},
    {MessageId::kMarksOutOfRange, "the marks of generation %1 name a face out of range",
     "第%1世代の選択に範囲外の個体があります"},
    {MessageId::kMarksTwice, "the marks of generation %1 name the same face twice",
     "第%1世代の選択に同じ個体が二度あります"},
    {MessageId::kStartFacesUnreadable, "the starting faces cannot be read (%1)",
     "最初の顔が読み込めません（%1）"},
    {MessageId::kStepNotRepeated, "generation %1 does not breed again as it was saved",
     "第%1世代の交配が保存されたとおりに再現できません"},
    {MessageId::kNotShiftJis, "part of it cannot be read as Shift-JIS text",
     "Shift-JIS の文字として読めない部分があります"},
    {MessageId::kLogFirstLines, "its first two lines are not those of a run log",
     "最初の二行が履歴の形ではありません"},
    {MessageId::kLogHeadingMissing, "the heading of generation %1 is missing",
     "第%1世代の見出しがありません"},
    {MessageId::kLogTimeWrong, "the time of generation %1 is not as a run log writes it",
     "第%1世代の時間が履歴の書く形ではありません"},
    {MessageId::kLogMarksUnreadable, "the marks of generation %1 cannot be read",
     "第%1世代の選択が読めません"},
    {MessageId::kLogRecordUnreadable, "a face of generation %1 cannot be read",
     "第%1世代の個体が読めません"},
    {MessageId::kLogMarksWrong, "the marks of generation %1 name a face out of range or twice",
     "第%1世代の選択に範囲外か重複した個体があります"},
    {MessageId::kLogLastOutputUnreadable, "the last exported face cannot be read",
     "最後に出力した個体が読めません"},
    {MessageId::kLogLastOutputOutOfRange, "the last exported face is out of range",
     "最後に出力した個体が範囲外です"},
    {MessageId::kLogExtraLines, "there are extra lines after the last generation",
     "最後の世代の後に余分な行があります"},
    {MessageId::kLogCannotBreed, "generation %1 cannot be bred", "第%1世代を交配できません"},
    {MessageId::kInDataFile, "in %1", "ファイル: %1"},
    {MessageId::kDataFileUnopened, "%1: %2", "ファイル: %1（%2）"},
    {MessageId::kOutputFileFailed,
     "%1: %2; none of the seven files in the output folder was replaced",
     "%1: %2。出力フォルダの七つのファイルはどれも置き換えていません"},
};

// Runs at compile time over the whole table. It is what allows CliMessageSource to use an id
// directly as an index.
constexpr bool CatalogueInIdOrder() {
  // Must come before the loop, which reads kMessageIdCount rows and would run past the end of a
  // shorter table.
  if (sizeof kCatalogue / sizeof kCatalogue[0] != kMessageIdCount) return false;
  for (int i = 0; i < kMessageIdCount; ++i) {
    const CatalogueEntry& e = kCatalogue[i];
    if (static_cast<int>(e.id) != i || e.english == nullptr) return false;
    // Row 0, kNone, has no wording to translate and is left out of the language rule below.
    if (i == 0) continue;
    // A verbatim text is the same in both languages; a text of ours has both.
    if (ShapeOf(e.id).verbatim != (e.japanese == nullptr)) return false;
  }
  return true;
}
// A new MessageId without its row, or a row in the wrong place, stops the build here instead of
// giving users the text of another message.
static_assert(CatalogueInIdOrder(), "one text per MessageId, in id order");

// Puts the arguments in for %1..%9, each once, so that a "%2" inside a file name stays.
std::string Substitute(const char* text, const std::string* arguments, int count) {
  // Only the catalogue text is scanned, never what has been put in. With the arguments "a%2.run"
  // and "no access", "cannot open '%1': %2" becomes "cannot open 'a%2.run': no access".
  std::string out;
  for (const char* c = text; *c != '\0'; ++c) {
    // Turns %1 into index 0, %2 into 1 and so on; -1 means an ordinary character. Looking at c[1]
    // is within bounds even for a % at the end, where it is the closing zero.
    const int n = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : -1;
    // A placeholder with no argument to match is copied as it stands, so a mistake in the
    // catalogue shows in the output and does not read beyond the arguments.
    if (n >= 0 && n < count) {
      out += arguments[n];
      // Skips the digit; the loop's own step then moves on from there.
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

}  // namespace

// The first of the three variables that is set and not empty decides alone, in the usual locale
// order. LC_ALL=C with LANG=ja_JP.UTF-8 therefore gives English.
bool CliJapanese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // Compares the first two letters only, so "ja", "ja_JP" and "ja_JP.UTF-8" all count as
    // Japanese.
    if (value != nullptr && value[0] != '\0') return std::strncmp(value, "ja", 2) == 0;
  }
  return false;
}

// Gives the text with its placeholders still in it, or nullptr for kNone and for ids outside the
// catalogue. The pointer is to a string literal, so it stays valid and must not be freed.
const char* CliMessageSource(MessageId id, bool japanese) {
  const int i = static_cast<int>(id);
  if (i <= 0 || i >= kMessageIdCount) return nullptr;
  const CatalogueEntry& e = kCatalogue[i];
  // Rows without Japanese text fall back to the first column, which for some messages is itself
  // Japanese.
  return japanese && e.japanese != nullptr ? e.japanese : e.english;
}

// Builds the finished text by collecting the arguments the message's shape asks for and handing
// them to Substitute. An id without a catalogue text gives an empty string.
std::string CliMessageText(const Message& message, bool japanese) {
  const char* source = CliMessageSource(message.Id(), japanese);
  if (source == nullptr) return {};
  // One slot for each of the four kinds of argument tested below, so the count cannot pass the
  // end.
  std::string arguments[4];
  int count = 0;
  const std::uint8_t shape = ShapeOf(message.Id()).arguments;
  // The order of these four tests fixes what the placeholders mean: text, number, reason, system
  // error, numbered without gaps. A message with text and number has the number as %2; one with a
  // number alone has it as %1.
  if (shape & kArgText) arguments[count++] = message.Text();
  if (shape & kArgNumber) arguments[count++] = std::to_string(message.Number());
  // A reason is a message itself and is worded by the same function in the same language. A reason
  // of kNone comes back empty, which ends the recursion.
  if (shape & kArgReason) arguments[count++] = CliMessageText(message.Reason(), japanese);
  if (shape & kArgSystemError) arguments[count++] = SystemErrorText(message);
  return Substitute(source, arguments, count);
}

// Every complaint of the other overload passes through here too, so the prefix and the line end
// are set in this one place.
void Complain(const char* text) {
  std::fprintf(stderr, "mimic-cli: %s\n", text);
}

// Words the message in the language of the environment and prints it through the overload above,
// followed in some cases by a second line for its reason.
void Complain(const Message& message) {
  Complain(CliMessageText(message, CliJapanese()).c_str());
  // The program's original words stay the line they always were; the file a starting-face
  // message is about (its reason) follows on a line of its own.
  const Message reason = message.Reason();
  // Both conditions are needed: the message must be verbatim, and its reason must be one of the
  // two that name a data file. Any other reason gets no line of its own.
  if (ShapeOf(message.Id()).verbatim &&
      (reason.Id() == MessageId::kInDataFile || reason.Id() == MessageId::kDataFileUnopened)) {
    // Passes finished text, not the Message, so at most one extra line follows. The temporary
    // string lives until the call returns, which keeps the pointer valid.
    Complain(CliMessageText(reason, CliJapanese()).c_str());
  }
}

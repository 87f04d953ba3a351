// The program's language: the choice by locale and --lang, the windows' texts in English and in
// Japanese, Qt's own dialogs in Japanese, and the English translation file itself.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <cerrno>
#include <memory>

#include "AppMessages.h"
#include "CAboutDlg.h"
#include "CChild1View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "FaceRegionLabels.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "Language.h"
#include "ProgramOptions.h"
#include "Resource.h"
#include "RunFile.h"
#include "RunMessages.h"

// GoogleTest looks for PrintTo through the namespace of its argument. QString lives in the global
// namespace, so this has to stay outside the anonymous namespace below, or failures would no
// longer print the text in quotes.
void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

TEST(Language, ChosenByLocale) {
  // Locales that name no language (C, POSIX, C with an encoding) give Japanese, the language of
  // the program's own texts. The other languages in the table give English, the neighbouring
  // Chinese and Korean too.
  const struct {
    const char* locale;
    UiLanguage language;
  } cases[] = {
      {"ja_JP", UiLanguage::kJapanese},   {"ja", UiLanguage::kJapanese},
      {"C", UiLanguage::kJapanese},       {"POSIX", UiLanguage::kJapanese},
      {"C.UTF-8", UiLanguage::kJapanese}, {"en_US", UiLanguage::kEnglish},
      {"en_GB", UiLanguage::kEnglish},    {"de_DE", UiLanguage::kEnglish},
      {"fr_FR", UiLanguage::kEnglish},    {"zh_CN", UiLanguage::kEnglish},
      {"ko_KR", UiLanguage::kEnglish},    {"pt_BR", UiLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    // The rows share one EXPECT line, so the trace is what tells which locale failed.
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(LanguageOfLocale(QLocale(QString::fromLatin1(c.locale))), c.language);
  }
}

TEST(Language, CommandLineOption) {
  EnsureQtApplication();
  const struct {
    QStringList args;
    CommandLineOutcome::Kind kind;
    // What ParseProgramArguments has to leave in ProgramOptions::language. It is empty both when
    // the option is absent and when its value is refused, so the outcome's kind is needed to tell
    // the two apart.
    const char* language;
  } cases[] = {
      {{"mimic"}, CommandLineOutcome::kRun, ""},
      {{"mimic", "--lang", "en"}, CommandLineOutcome::kRun, "en"},
      {{"mimic", "--lang=ja", "run.mimic"}, CommandLineOutcome::kRun, "ja"},
      {{"mimic", "--lang", "de"}, CommandLineOutcome::kError, ""},
      {{"mimic", "--lang", "EN"}, CommandLineOutcome::kError, ""},
      {{"mimic", "--lang="}, CommandLineOutcome::kError, ""},
      {{"mimic", "--lang"}, CommandLineOutcome::kError, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Fresh for each row. With one object for the whole table, the "ja" of the third row would
    // still be there when the refused "de" is checked against an empty language.
    ProgramOptions options;
    const CommandLineOutcome outcome = ParseProgramArguments(c.args, options);
    EXPECT_EQ(outcome.kind, c.kind);
    // Checked for refused values as well: "de" or the upper-case "EN" must not reach the options,
    // because the codes are matched exactly as written.
    EXPECT_EQ(options.language, QString::fromLatin1(c.language));
    if (c.kind == CommandLineOutcome::kError) {
      EXPECT_EQ(outcome.exitCode, 2);
    }
  }
}

// Separators are skipped because they have no title. The "&" of the mnemonic stays in the text, so
// expected titles have to be written with it, as in "&File".
QStringList TitlesOf(const QList<QAction*>& actions) {
  QStringList titles;
  for (QAction* a : actions) {
    if (!a->isSeparator()) titles << a->text();
  }
  return titles;
}

// Compares the whole title, mnemonic included. The result is null if no title matches or if the
// matching action opens no menu, so callers assert on it before use. The menu stays the property
// of the window.
QMenu* MenuTitled(QMainWindow* window, const QString& title) {
  for (QAction* a : window->menuBar()->actions()) {
    if (a->text() == title) return a->menu();
  }
  return nullptr;
}

// A main frame with one run, in the language installed first.
class WindowLanguage : public ::testing::Test {
 protected:
  // Widgets need the application object first, so it is made here, before a test opens a frame.
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }
  void Open(UiLanguage language) {
    ASSERT_TRUE(dir_.Ok());
    // Installed before the frame is built, so that texts set while the windows are constructed are
    // already looked up in this language.
    ASSERT_TRUE(InstallTranslations(language));
    child_ = OpenMainFrameWithNewRun(frame_, 1280, 1024);
    ASSERT_NE(child_, nullptr);
  }
  void TearDown() override {
    // The windows go while their language is still installed. Removing the translations afterwards
    // lets the next test start from the program's own Japanese texts, whatever this one used.
    frame_.reset();
    RemoveTranslations();
  }
  // Exports face 0 with a right double click: the run's "done" message.
  QStringList ExportMessages() {
    CChild1View* grid = child_->PopulationView();
    // Half a cell right and down from the corner is the middle of the first cell, whatever size
    // the layout gave the cells.
    const int cs = child_->GetDocument()->Run().cellSize;
    // The watcher has to exist before the double click that brings up the message, since it
    // collects the texts of the boxes that open during its life.
    ModalWatcher watcher;
    QTest::mouseMove(grid, QPoint(cs / 2, cs / 2));
    QTest::mouseDClick(grid, Qt::RightButton, Qt::NoModifier, QPoint(cs / 2, cs / 2));
    Settle();
    return watcher.texts;
  }

  // Declared before frame_ and so destroyed after it: the windows never outlive the working folder
  // they write to.
  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  // A plain pointer to a window of frame_, valid only as long as that frame and the run's window
  // exist.
  CChildFrame* child_ = nullptr;
};

TEST_F(WindowLanguage, EnglishTexts) {
  Open(UiLanguage::kEnglish);
  const QStringList titles = TitlesOf(frame_->menuBar()->actions());
  // A sample of the titles, looked for one by one. Order and completeness of the menu bar are not
  // checked here, and the joined list is printed so that a failure shows what was there instead.
  for (const char* title : {"&File", "&Edit", "&Breeding", "&Tools"}) {
    EXPECT_TRUE(titles.contains(QString::fromLatin1(title))) << titles.join('|').toStdString();
  }
  QMenu* file = MenuTitled(frame_.get(), QStringLiteral("&File"));
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(TitlesOf(file->actions()).contains(QStringLiteral("Save &As...")));
  EXPECT_EQ(frame_->Action(kCmdNew)->toolTip(), QStringLiteral("New"));
  EXPECT_EQ(frame_->Action(kCmdNew)->statusTip(), QStringLiteral("Starts a new run"));
  // The status pane: the same counters, three wide, in English words.
  EXPECT_EQ(frame_->GenerationPane()->text(),
            QStringLiteral(" Generations bred so far:   0,   generation shown:   0"));
  // The whole list is compared, so a second box after the first would fail the test as well.
  EXPECT_EQ(ExportMessages(), QStringList({"The face was exported."}));
  // The about box's English lines, longer than the Japanese ones, are shown whole.
  CAboutDlg about(frame_->FolderSummary());
  // The dialog is not shown in this test, so the labels are measured as the constructor left them.
  // A label narrower than its size hint would clip its text, and one reaching past the dialog's
  // width would be cut off at the edge.
  for (const QLabel* line : about.findChildren<QLabel*>()) {
    EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
    EXPECT_LE(line->geometry().right(), about.width()) << line->text().toStdString();
  }
  // No Japanese is left in the menus.
  const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  for (QAction* top : frame_->menuBar()->actions()) {
    EXPECT_FALSE(top->text().contains(japanese)) << top->text().toStdString();
    // An action without a menu has no items to look through. The search goes one level down: the
    // title of a submenu is checked as an item, its contents are not.
    if (top->menu() == nullptr) continue;
    for (QAction* item : top->menu()->actions()) {
      EXPECT_FALSE(item->text().contains(japanese)) << item->text().toStdString();
    }
  }
}

TEST_F(WindowLanguage, JapaneseTextsAsWritten) {
  Open(UiLanguage::kJapanese);
  const QStringList titles = TitlesOf(frame_->menuBar()->actions());
  // These titles are UTF-8 in the source, so they need fromUtf8. The fromLatin1 used for the
  // English ones would turn each byte into a character of its own.
  for (const char* title : {"ファイル(&F)", "編集(&E)", "育成(&B)", "ツール(&T)"}) {
    EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << titles.join('|').toStdString();
  }
  EXPECT_EQ(frame_->Action(kCmdNew)->statusTip(), QString::fromUtf8("新しい系列を始めます"));
  // Each count takes three columns, so a 0 is preceded by two blanks. The gap after the comma is
  // one full-width space, which an editor may show like ordinary blanks.
  EXPECT_EQ(
      frame_->GenerationPane()->text(),
      QString::fromUtf8(" 現在までにかかった世代数：  0世代，　現在閲覧している世代：  0世代目"));
  EXPECT_EQ(ExportMessages(), QStringList({QString::fromUtf8("顔情報を出力しました")}));
}

// Qt's dialogs speak the program's language when it is Japanese.
TEST_F(WindowLanguage, QtDialogsInJapanese) {
  Open(UiLanguage::kJapanese);
  // Built with empty texts and not shown: the point is the words Qt puts on its standard buttons,
  // which do not come from the program's own catalogue.
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("はい(&Y)"));

  // Collects the labels at every depth, because the layout inside Qt's dialogs is not part of its
  // interface. The tests then look for one known label among them.
  auto labelTexts = [](QWidget* dialog) {
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    return texts;
  };
  QColorDialog colours(Qt::red);
  // A native dialog would have no QLabel children to read, so Qt's own widgets are asked for. The
  // same holds for the file dialog below.
  colours.setOption(QColorDialog::DontUseNativeDialog);
  EXPECT_TRUE(labelTexts(&colours).contains(QString::fromUtf8("赤(&R):")))
      << labelTexts(&colours).join('|').toStdString();
  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_TRUE(labelTexts(&files).contains(QString::fromUtf8("ファイル名(&N):")))
      << labelTexts(&files).join('|').toStdString();
}

// The core's messages, with their arguments and reasons, read in English, and in Japanese as the
// program has always worded them.
TEST(RunMessages, InEnglishAndJapanese) {
  EnsureQtApplication();
  ASSERT_TRUE(InstallTranslations(UiLanguage::kEnglish));
  // A Message carries an id, arguments and a reason but no wording, so one table can be worded
  // twice: here with English installed, and after RemoveTranslations in Japanese. The last row, a
  // message without an id, gives an empty text in both.
  const struct {
    Message message;
    const char* english;
    const char* japanese;
  } cases[] = {
      {MessageId::kLastGeneration, "This is the last generation.", "これが最後の世代です"},
      {Message(MessageId::kRunFileSaveFailed).WithText("a.mimic").WithSystemError(ENOSPC),
       "Could not save \"a.mimic\" (No space left on device).",
       "「a.mimic」の保存に失敗しました（No space left on device）"},
      // A "%2" in a file name stays as it is.
      {Message(MessageId::kRunFileDamaged)
           .WithText("x 100%2.mimic")
           .Because(Message(MessageId::kBadEntry).WithText("steps")),
       "\"x 100%2.mimic\" is damaged: the entry \"steps\" is missing or has a wrong value.",
       "「x 100%2.mimic」は壊れています：項目「steps」がないか、値が正しくありません"},
      {Message(MessageId::kRunLogRefused)
           .WithText("Rireki.txt")
           .Because(Message(MessageId::kLogMarksUnreadable).WithNumber(12)),
       "\"Rireki.txt\" cannot be read as a run log: the marks of generation 12 cannot be read.",
       "「Rireki.txt」は履歴ファイルとして読めません：第12世代の選択が読めません"},
      {Message(MessageId::kRunFileNewer).WithText("b.mimic").WithNumber(3),
       "\"b.mimic\" is a run file of a newer version (format 3) and cannot be opened.",
       "「b.mimic」はこの版より新しい系列ファイルです（形式 3）。開けません"},
      // Three levels: the file, its starting faces, the face file's section.
      {Message(MessageId::kRunFileDamaged)
           .WithText("c.mimic")
           .Because(Message(MessageId::kStartFacesUnreadable).Because(MessageId::kFacePoints)),
       "\"c.mimic\" is damaged: the starting faces cannot be read (can't get face feature "
       "points).",
       "「c.mimic」は壊れています：最初の顔が読み込めません（can't get face feature points）"},
      {MessageId::kFaceFileOpen, "can't open face data file", "can't open face data file"},
      {Message(), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(RunMessageText(c.message), QString::fromUtf8(c.english));
  }
  // As the core makes them.
  ScratchWorkDir dir;
  ASSERT_TRUE(dir.Ok());
  {
    // The block closes the file, and so writes it out, before OpenRunFile reads it.
    QFile cut(QStringLiteral("cut.mimic"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The text stops in the middle of a key, so it cannot be parsed as JSON, although the format
    // and version before the cut are complete.
    cut.write("{\"format\": \"mimic-run\", \"version\": 1, \"start");
  }
  const char* data = "Data";
  EXPECT_EQ(RunMessageText(OpenRunFile("cut.mimic", data).message),
            QStringLiteral("\"cut.mimic\" is damaged: it is cut short or its layout is broken."));
  const QString missing = RunMessageText(OpenRunFile("none.mimic", data).message);
  // Only the beginning is compared, because the reason in the brackets is worded by the system.
  EXPECT_TRUE(missing.startsWith(QStringLiteral("Could not open \"none.mimic\" (")))
      << missing.toStdString();
  RemoveTranslations();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.japanese);
    EXPECT_EQ(RunMessageText(c.message), QString::fromUtf8(c.japanese));
  }
}

// The tooltips' and the family window's lineage line, from the core's parts, in both languages.
TEST(RunMessages, LineageLinesInBothLanguages) {
  EnsureQtApplication();
  RecordLineage copy;
  copy.origin = RecordOrigin::kEliteCopy;
  // Positions count from 0 and the shown faces from 1, while generations are shown as stored: {1,
  // 5} reads "generation 1, face 6".
  copy.parents[0] = {1, 5};
  // Differs from the parent {1, 5}, which is why the line goes on with "hair from generation 1,
  // face 8".
  copy.hairFrom = {1, 7};
  RecordLineage crossed;
  crossed.origin = RecordOrigin::kCrossover;
  crossed.parents[0] = {2, 1};
  crossed.parents[1] = {2, 7};
  // The same face as parents[0]. With parentCount left at its default the line names it a second
  // time; the FaceNames test below sets parentCount to 3 and gets a repeated parent only once.
  crossed.parents[2] = {2, 1};
  crossed.hairFrom = {2, 7};
  // Differs from hairFrom, so the hairline and its styles are named separately. Where both are the
  // same face, as in FaceNames, the styles are not mentioned.
  crossed.hairFlagsFrom = {2, 1};
  crossed.mutations = kFacePointsMutated;
  crossed.guardRebreeds = 2;
  // The region's number serves twice: as the bit in this mask and as the index into lockedFrom.
  // Both have to be set for the same region, or the line could not name the face it was locked to.
  crossed.lockedRegions = 1u << static_cast<int>(FaceRegion::kNose);
  crossed.lockedFrom[static_cast<int>(FaceRegion::kNose)] = {0, 3};
  ASSERT_TRUE(InstallTranslations(UiLanguage::kEnglish));
  EXPECT_EQ(LineageText(copy),
            QStringLiteral("copy of generation 1, face 6, hair from generation 1, face 8"));
  EXPECT_EQ(LineageText(crossed),
            QStringLiteral("crossover of generation 2, face 2, generation 2, face 8 and generation "
                           "2, face 2 (hairline from generation 2, face 8, its styles from "
                           "generation 2, face 2), mutated, bred again 2 times to keep faces "
                           "natural, Nose locked to generation 0, face 4"));
  RemoveTranslations();
  EXPECT_EQ(LineageText(copy), QString::fromUtf8("1世代目の6番 のコピー、髪は 1世代目の8番 から"));
  EXPECT_EQ(
      LineageText(crossed),
      QString::fromUtf8("2世代目の2番・2世代目の8番・2世代目の2番 の交叉 (生え際は 2世代目の8番、"
                        "その髪型の種類は 2世代目の2番)、突然変異あり、"
                        "自然な顔を保つため 2 回育て直し、鼻 は 0世代目の4番 から固定"));
}

// Every id has a text in the program's catalogue and an English one in the translation, and the
// English never shows Japanese.
TEST(RunMessages, EveryIdHasATextInBothLanguages) {
  EnsureQtApplication();
  // The first range holds Japanese punctuation, hiragana and katakana, the second the common
  // kanji.
  const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  ASSERT_TRUE(InstallTranslations(UiLanguage::kEnglish));
  // The loop runs up to the count, so an id added below it is checked without a change here. It
  // starts at 1; id 0 is not looked up.
  for (int i = 1; i < kMessageIdCount; ++i) {
    const MessageId id = static_cast<MessageId>(i);
    SCOPED_TRACE(ShapeOf(id).code);
    const char* source = RunMessageSource(id);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(source, nullptr);
    EXPECT_NE(*source, '\0');
    // The Japanese source text is the key of the lookup. Qt returns the key itself when it finds
    // no translation, so a forgotten one comes back in Japanese and is caught by the checks below.
    const QString english = QCoreApplication::translate("RunMessage", source);
    EXPECT_FALSE(english.contains(japanese)) << english.toStdString();
    // Translated: only the starting-face files' messages were English already.
    if (QString::fromUtf8(source).contains(japanese)) {
      EXPECT_NE(english, QString::fromUtf8(source));
    }
  }
  RemoveTranslations();
}

// Every text of ours in the translation has an English text that keeps its placeholders and
// has one mnemonic where the Japanese has one; the build's check with lupdate
// (translations_complete) finds texts the file does not have yet.
TEST(TranslationFile, EveryTextTranslated) {
  // Reads the .ts file in the source tree, not the compiled catalogue, because the marks for
  // unfinished texts are found there.
  QFile file(QStringLiteral(MIMIC_SOURCE_DIR "/app/translations/mimic_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  // What was read last, carried from one element to the next. The context's name stands before its
  // messages and holds for all of them; source and translation are compared once the message's end
  // tag is reached.
  QString context, source, translation;
  bool finished = true;
  int messages = 0;
  const QRegularExpression placeholder(QStringLiteral("%\\d"));
  auto placeholders = [&](const QString& text) {
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    // Sorted, because word order differs between the languages: "%1 ... %2" and "%2 ... %1" both
    // give {%1, %2}. The number of uses still counts, so a placeholder used twice must appear
    // twice in the translation.
    found.sort();
    return found;
  };
  // "&&" is a literal ampersand; a single "&" marks the mnemonic.
  auto mnemonics = [](QString text) { return text.remove(QStringLiteral("&&")).count('&'); };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
      // A finished text has no type attribute; lupdate marks others with a value such as
      // "unfinished". Any value at all counts as not finished here.
      finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      translation = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      ++messages;
      SCOPED_TRACE((context + QStringLiteral(": ") + source).toStdString());
      EXPECT_TRUE(finished);
      EXPECT_FALSE(translation.isEmpty());
      EXPECT_EQ(placeholders(translation), placeholders(source));
      // English menu items get a mnemonic even where the Japanese has none.
      EXPECT_LE(mnemonics(translation), 1) << translation.toStdString();
      // Stricter than the check above: a text that has a mnemonic in Japanese may not lose it in
      // English, so exactly one is needed.
      if (mnemonics(source) > 0) {
        EXPECT_EQ(mnemonics(translation), 1) << translation.toStdString();
      }
      EXPECT_EQ(translation.startsWith('\n'), source.startsWith('\n'));
    }
  }
  // atEnd() also becomes true at a parse error, so a damaged file would end the loop early and
  // leave its remaining texts unchecked without this line.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Guards against a loop that matched no elements and so passed without checking anything.
  EXPECT_GT(messages, 100);
}

}  // namespace

namespace {

// One way of naming a face in both languages: generations from 0 (the status bar's count),
// faces from 1 (the run log's numbers); a parent that repeats in a crossover is named once.
TEST(FaceNames, CountAsTheStatusBarAndTheRunLogDo) {
  EnsureQtApplication();
  RecordLineage self;
  self.origin = RecordOrigin::kCrossover;
  self.parentCount = 3;
  // Position 12 is shown as face 13. With all three parents and both hair sources the same face,
  // the line shrinks to "with itself" and drops the part about the hair.
  for (RecordAddress& p : self.parents) p = {14, 12};
  self.hairFrom = self.hairFlagsFrom = {14, 12};
  RecordLineage two = self;
  // The parents are now faces 13, 4 and 13 of generation 14. The third repeats the first and is
  // left out, so two remain in the text.
  two.parents[1] = {14, 3};
  for (UiLanguage language : {UiLanguage::kJapanese, UiLanguage::kEnglish}) {
    // The Japanese pass installs nothing: it reads the program's source texts, and so relies on no
    // translation being left over from before.
    if (language == UiLanguage::kEnglish) ASSERT_TRUE(InstallTranslations(language));
    const bool english = language == UiLanguage::kEnglish;
    EXPECT_EQ(RecordLabel({16, 4}),
              english ? QStringLiteral("generation 16, face 5") : QStringLiteral("16世代目の5番"));
    EXPECT_EQ(LineageText(self),
              english ? QStringLiteral("crossover of generation 14, face 13 with itself")
                      : QStringLiteral("14世代目の13番 どうしの交叉"));
    EXPECT_EQ(
        LineageText(two),
        english ? QStringLiteral("crossover of generation 14, face 13 and generation 14, face 4 "
                                 "(hairline from generation 14, face 13)")
                : QStringLiteral("14世代目の13番・14世代目の4番 の交叉 (生え際は 14世代目の13番)"));
    RemoveTranslations();
  }
}

}  // namespace

// The program's command line (--data, --output, --help, --version, unknown options) and its
// folders outside a project folder: faces from the given folder, exports into the Pictures
// folder's Mimic/ made on the first export, the settings dialog's folder, the about box's lines.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CAboutDlg.h"
#include "CChild1View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CPreferencesDlg.h"
#include "GuiTestSupport.h"
#include "OrdinaryFace.h"
#include "ProgramOptions.h"
#include "Resource.h"
#include "SettingsFiles.h"
#include "TestFiles.h"

void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

namespace fs = std::filesystem;

TEST(ProgramOptions, CommandLines) {
  EnsureQtApplication();
  struct Case {
    QStringList args;
    CommandLineOutcome::Kind kind;
    int exitCode;
    const char* data;
    const char* output;
    const char* file;
  };
  const Case cases[] = {
      {{"mimic"}, CommandLineOutcome::kRun, 0, "", "", ""},
      {{"mimic", "run.mimic"}, CommandLineOutcome::kRun, 0, "", "", "run.mimic"},
      {{"mimic", "--data", "/f", "--output=/o", "a", "b"},
       CommandLineOutcome::kRun,
       0,
       "/f",
       "/o",
       "a"},
      {{"mimic", "--help"}, CommandLineOutcome::kHelp, 0, "", "", ""},
      {{"mimic", "-v"}, CommandLineOutcome::kVersion, 0, "", "", ""},
      {{"mimic", "--bogus"}, CommandLineOutcome::kError, 2, "", "", ""},
      {{"mimic", "--data"}, CommandLineOutcome::kError, 2, "", "", ""},
      {{"mimic", "--output="}, CommandLineOutcome::kError, 2, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    ProgramOptions options;
    const CommandLineOutcome outcome = ParseProgramArguments(c.args, options);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(options.data, QString::fromUtf8(c.data));
    EXPECT_EQ(options.output, QString::fromUtf8(c.output));
    EXPECT_EQ(options.file, QString::fromUtf8(c.file));
    if (c.kind == CommandLineOutcome::kError) {
      EXPECT_TRUE(outcome.text.contains("--help")) << outcome.text.toStdString();
    }
  }
  ProgramOptions options;
  EXPECT_TRUE(ParseProgramArguments({"mimic", "--help"}, options).text.contains("--output <dir>"));

  const char* help[] = {"mimic", "--data", "x", "--version"};
  EXPECT_TRUE(AsksForHelpOrVersion(4, help));
  const char* run[] = {"mimic", "--data", "x", "file"};
  EXPECT_FALSE(AsksForHelpOrVersion(4, run));
}

// Started away from any Data/ folder: faces from a folder given as --data would give them, a
// private HOME whose user-dirs.dirs puts Pictures at ~/Bilder.
class UserFolders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  void SetUp() override {
    ASSERT_TRUE(WriteOrdinaryDataFiles(root_.Path() / "faces"));
    fs::create_directories(root_.Path() / "home/.config");
    fs::create_directories(root_.Path() / "work");
    ASSERT_TRUE(WriteFileBytes(root_ / "home/.config/user-dirs.dirs",
                               "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    previous_ = fs::current_path();
    fs::current_path(root_.Path() / "work");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* value = getenv(name);
      saved_.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", (root_ / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    QSettings().remove(QString::fromUtf8(kOutputFolderSetting));

    frame_ = std::make_unique<CMainFrame>(1024, 768);
    frame_->SetFolderRequest({(root_ / "faces/Data"), "", "", "/nowhere"});
    frame_->show();
    child_ = frame_->OnFileNew();
    ASSERT_NE(child_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    Settle();
  }

  void TearDown() override {
    frame_.reset();
    QSettings().remove(QString::fromUtf8(kOutputFolderSetting));
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    fs::current_path(previous_);
  }

  void ExportCell(int cell) {
    RunState& run = child_->GetDocument()->Run();
    const int cs = run.cellSize;
    ModalWatcher watcher;  // answers the "done" box
    QTest::mouseDClick(child_->PopulationView(), Qt::RightButton, Qt::NoModifier,
                       QPoint((cell % 6) * cs + cs / 2, (cell / 6) * cs + cs / 2));
    Settle();
  }

  TempDir root_;
  fs::path previous_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

TEST_F(UserFolders, ExportsGoIntoPicturesMimicMadeOnTheFirstExport) {
  const fs::path pictures = root_.Path() / "home/Bilder/Mimic";
  EXPECT_FALSE(frame_->Folders().projectFolder);
  EXPECT_FALSE(fs::exists(pictures));
  ExportCell(2);
  for (const char* name : {"mimicesakuhin.bmp", "face.txt", "Rireki.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(pictures / name)) << name;
  }
  EXPECT_FALSE(fs::exists("Output"));

  // The about box names the three folders.
  CAboutDlg about(frame_->FolderSummary());
  const QLabel* lines = about.findChild<QLabel*>("folders");
  ASSERT_NE(lines, nullptr);
  EXPECT_TRUE(lines->text().contains(QString::fromStdString(pictures.string())));
  EXPECT_TRUE(lines->text().contains(QString::fromStdString((root_ / "faces/Data"))));
  EXPECT_TRUE(lines->text().contains(QString::fromStdString((root_ / "home/Documents"))));
  EXPECT_LE(lines->geometry().right(), about.width());

  // The window icon is the whole theme set, not one small picture.
  const QList<QSize> sizes = frame_->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(256, 256)));
}

TEST_F(UserFolders, TheSettingsDialogsFolderTakesTheNextExportAndIsRemembered) {
  const fs::path chosen = root_.Path() / "chosen";
  fs::create_directory(chosen);
  bool answered = false;
  QTimer poll;  // answers the dialog once it is up
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<CPreferencesDlg*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || answered) return;
    EXPECT_TRUE(dialog->DefaultChoice()->isChecked());
    EXPECT_FALSE(dialog->FolderField()->isEnabled());
    dialog->OwnChoice()->setChecked(true);
    dialog->FolderField()->setText(QString::fromStdString(chosen.string()));
    answered = true;
    dialog->accept();
  });
  poll.start(10);
  frame_->Action(kCmdPreferences)->trigger();
  Settle();
  ASSERT_TRUE(answered);
  ExportCell(0);
  EXPECT_TRUE(fs::is_regular_file(chosen / "face.txt"));
  EXPECT_FALSE(fs::exists(root_.Path() / "home/Bilder"));
  // A new program start reads the setting back.
  CMainFrame again(1024, 768);
  again.SetFolderRequest({"", "", "", "/nowhere"});
  EXPECT_EQ(again.Folders().output, chosen.string());
  // --output still wins.
  again.SetFolderRequest({"", "/given", "", "/nowhere"});
  EXPECT_EQ(again.Folders().output, "/given");
}

}  // namespace

namespace {

// A settings file that would block the start (a FIFO), be read endlessly (a link to /dev/zero)
// or is far too large is passed over: the program starts with its defaults, keeps this session's
// settings elsewhere and leaves the file as it was.
TEST_F(UserFolders, ASettingsFileThatIsNotAnOrdinarySmallFileIsPassedOver) {
  // Qt's own folder for the settings (the test support moved it; the program never does).
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  const QString file = SettingsFilePaths().front();
  const std::string name = QFile::encodeName(file).toStdString();
  EXPECT_EQ(QSettings().fileName(), file);
  EXPECT_TRUE(GuardSettingsFiles().isEmpty());  // the ordinary file of the fixture
  fs::create_directories(fs::path(name).parent_path());
  const auto fifo = [&] { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); };
  const auto zero = [&] { fs::create_symlink("/dev/zero", name); };
  const auto huge = [&] {
    ASSERT_TRUE(WriteFileBytes(name, std::string(kMaxSettingsBytes + 1, '#')));
  };
  for (const auto& make :
       {std::function<void()>(fifo), std::function<void()>(zero), std::function<void()>(huge)}) {
    fs::remove(name);
    make();
    EXPECT_EQ(GuardSettingsFiles(), QStringList{file});
    QSettings settings;
    EXPECT_NE(settings.fileName(), file);
    // The session's settings work, from their defaults.
    settings.remove(QStringLiteral("anything"));
    EXPECT_EQ(settings.value(QStringLiteral("anything"), 7).toInt(), 7);
    settings.setValue(QStringLiteral("anything"), 8);
    settings.sync();
    EXPECT_EQ(QSettings().value(QStringLiteral("anything")).toInt(), 8);
    // Back to the usual folder for the next case.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  }
  struct stat st {};
  ASSERT_EQ(stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, kMaxSettingsBytes + 1);  // the last one, untouched
  fs::remove(name);
}

}  // namespace

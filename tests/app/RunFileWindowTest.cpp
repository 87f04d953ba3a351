// The window side of run files on the offscreen platform: Save and Save As write the run, Open
// rebuilds it or refuses a bad file alone, changes show in the title and make closing ask,
// Ctrl+Z and Ctrl+Y undo and redo, and the File menu remembers the recent files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <memory>

#include "CChild1View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "RandomSource.h"
#include "Resource.h"

namespace {

class RunFileWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    QSettings().remove(QString::fromUtf8(kRecentFilesSetting));
    child_ = OpenMainFrameWithNewRun(frame_, 1024, 768);
    ASSERT_NE(child_, nullptr);
  }
  void TearDown() override { frame_.reset(); }

  RunState& Run(CChildFrame* frame = nullptr) const {
    return (frame != nullptr ? frame : child_)->GetDocument()->Run();
  }
  QPoint Centre(int cell) const {
    const double ratio = child_->PopulationView()->devicePixelRatioF();
    const int cs = Run().cellSize;
    return QPoint(int(((cell % 6) * cs + cs / 2) / ratio), int(((cell / 6) * cs + cs / 2) / ratio));
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!frame_->isActiveWindow()) {
      frame_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    }
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    Settle();
  }
  void Mark(int cell) {
    QTest::mouseDClick(child_->PopulationView(), Qt::LeftButton, Qt::NoModifier, Centre(cell));
    Settle();
  }
  void Breed(int cell) {
    Mark(cell);
    Press(Qt::Key_Return);
  }
  static QString Absolute(const char* name) { return QDir::current().absoluteFilePath(name); }
  static bool SameRecords(const RunState& a, const RunState& b, int g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      const Individual& x = a.archive.At(g, p);
      const Individual& y = b.archive.At(g, p);
      if (std::memcmp(x.face.relative, y.face.relative, sizeof x.face.relative) != 0 ||
          std::memcmp(x.face.flags, y.face.flags, sizeof x.face.flags) != 0) {
        return false;
      }
    }
    return true;
  }

  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

TEST_F(RunFileWindowTest, SaveWritesTheRunAndOpenRebuildsIt) {
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1"));
  Breed(3);
  Breed(7);
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1*"));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - Mimic1*"));

  ModalWatcher watcher;
  watcher.fileName = Absolute("portrait");  // the run file's extension comes with Save As
  frame_->Action(kCmdSave)->trigger();
  Settle();
  ASSERT_EQ(watcher.fileDialogs, 1);
  ASSERT_TRUE(std::filesystem::is_regular_file("portrait.mimic"));
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("portrait.mimic"));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - portrait.mimic"));
  frame_->Action(kCmdSave)->trigger();  // the file is known now: no question
  EXPECT_EQ(watcher.fileDialogs, 1);

  watcher.fileName = Absolute("portrait.mimic");
  frame_->Action(kCmdOpen)->trigger();
  Settle();
  ASSERT_EQ(frame_->ChildFrames().size(), 2);
  CChildFrame* opened = frame_->ActiveChildFrame();
  ASSERT_NE(opened, child_);
  EXPECT_EQ(opened->windowTitle(), QStringLiteral("portrait.mimic"));
  ASSERT_EQ(Run(opened).Newest(), 2);
  for (int g = 0; g <= 2; ++g) EXPECT_TRUE(SameRecords(Run(), Run(opened), g)) << g;
  EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join("\n").toStdString();

  // Save As always asks, and the recent files list the newest first.
  watcher.fileName = Absolute("copy.mimic");
  frame_->Action(kCmdSaveAs)->trigger();
  EXPECT_EQ(watcher.fileDialogs, 3);
  EXPECT_TRUE(std::filesystem::is_regular_file("copy.mimic"));
  // (Other test processes share the settings: only the head of the list is this test's.)
  EXPECT_EQ(frame_->RecentFiles().mid(0, 2),
            QStringList({Absolute("copy.mimic"), Absolute("portrait.mimic")}));
  QMenu* recent = frame_->RecentFilesMenu();
  emit recent->aboutToShow();
  ASSERT_GE(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions().at(1)->text(), QStringLiteral("&2 portrait.mimic"));
  recent->actions().at(1)->trigger();
  Settle();
  EXPECT_EQ(frame_->ChildFrames().size(), 3);
}

// A guided run saved and opened breeds on as the run that was never saved, and the menu shows
// the mode the opened run was saved with.
TEST_F(RunFileWindowTest, AGuidedRunSavedAndOpenedGoesOnAsIfItHadNeverStopped) {
  frame_->SetBreedingMode(BreedingMode::kGuided);
  Breed(3);
  Breed(21);  // a wide variant: the step grows
  ModalWatcher watcher;
  watcher.fileName = Absolute("guided.mimic");
  frame_->Action(kCmdSaveAs)->trigger();
  Settle();
  const std::uint32_t saved = RandomState();
  frame_->SetBreedingMode(BreedingMode::kClassic);  // new runs breed classic; this one stays
  Run().SetBreedingMode(BreedingMode::kGuided);
  frame_->Action(kCmdOpen)->trigger();
  Settle();
  CChildFrame* opened = frame_->ActiveChildFrame();
  ASSERT_NE(opened, child_);
  EXPECT_EQ(Run(opened).Breeding(), BreedingMode::kGuided);
  EXPECT_TRUE(frame_->Action(kCmdBreedGuided)->isChecked());
  EXPECT_EQ(Run(opened).archive.Guided().stepScale, Run().archive.Guided().stepScale);
  // The same Enter on both, from the saved random state.
  for (CChildFrame* frame : {child_, opened}) {
    SetRandomState(saved);
    Run(frame).ToggleMark(2, 5);
    Run(frame).KeyDown(GridKey::kEnter, false, {}, {});
  }
  ASSERT_EQ(Run(opened).Newest(), 3);
  for (int g = 0; g <= 3; ++g) EXPECT_TRUE(SameRecords(Run(), Run(opened), g)) << g;
  EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join("\n").toStdString();
}

// A run file dropped on the window (from a file manager) opens, and the run the program started
// with gives way to it while nothing was done in it; other files are not taken.
TEST_F(RunFileWindowTest, ADroppedRunFileOpensInPlaceOfTheUntouchedRun) {
  Breed(4);
  ASSERT_TRUE(child_->GetDocument()->DoSave(Absolute("dropped.mimic"), nullptr));
  frame_.reset();
  child_ = OpenMainFrameWithNewRun(frame_, 1024, 768);
  ASSERT_NE(child_, nullptr);
  const QPointer<CChildFrame> untouched = child_;
  auto drop = [this](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = frame_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &enter);
    const bool taken = enter.isAccepted();
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (taken) QApplication::sendEvent(frame_.get(), &dropped);
    Settle();
    return taken;
  };
  // Neither a run file nor a photo (a dropped photo starts a run from its face, see
  // PhotoStartWindowTest): not taken.
  std::filesystem::copy_file("dropped.mimic", "notes.txt");
  EXPECT_FALSE(drop(Absolute("notes.txt")));
  ASSERT_TRUE(drop(Absolute("dropped.mimic")));
  ASSERT_EQ(frame_->ChildFrames().size(), 1);
  EXPECT_TRUE(untouched.isNull());
  EXPECT_EQ(frame_->ActiveChildFrame()->windowTitle(), QStringLiteral("dropped.mimic"));
  EXPECT_EQ(Run(frame_->ActiveChildFrame()).Newest(), 1);
  // A run that was worked in stays.
  child_ = frame_->ActiveChildFrame();
  ASSERT_TRUE(drop(Absolute("dropped.mimic")));
  EXPECT_EQ(frame_->ChildFrames().size(), 2);
}

TEST_F(RunFileWindowTest, BadFilesAreRefusedAloneAndAnEmptyFileIsAFreshRun) {
  Breed(2);
  struct Case {
    const char* name;
    const char* bytes;
  };
  const Case cases[] = {
      {"foreign.mimic", "{\"format\": \"something else\"}"},
      {"damaged.mimic", "{\"format\": \"mimic-run\", \"version\": 1, "},
      {"newer.mimic", "{\"format\": \"mimic-run\", \"version\": 99}"},
  };
  ModalWatcher watcher;
  for (const Case& c : cases) {
    {
      QFile f(c.name);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    watcher.texts.clear();
    EXPECT_EQ(frame_->OpenDocumentFile(Absolute(c.name)), nullptr) << c.name;
    ASSERT_EQ(watcher.texts.size(), 1) << c.name;
    EXPECT_TRUE(watcher.texts.at(0).contains(QString::fromUtf8(c.name)))
        << watcher.texts.at(0).toStdString();
  }
  EXPECT_EQ(frame_->ChildFrames().size(), 1);
  EXPECT_EQ(Run().Newest(), 1);
  EXPECT_EQ(frame_->ActiveChildFrame(), child_);
  for (const QString& file : frame_->RecentFiles()) {
    EXPECT_FALSE(file.startsWith(QString::fromStdString(dir_.Path()))) << file.toStdString();
  }

  { QFile(QStringLiteral("old.mimic")).open(QIODevice::WriteOnly); }
  watcher.texts.clear();
  CChildFrame* fresh = frame_->OpenDocumentFile(Absolute("old.mimic"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(watcher.texts.isEmpty());
  EXPECT_EQ(Run(fresh).Newest(), 0);
  EXPECT_EQ(fresh->windowTitle(), QStringLiteral("old.mimic"));
}

TEST_F(RunFileWindowTest, ClosingAChangedRunAsksSaveDiscardOrCancel) {
  // An untouched run closes without a question.
  CChildFrame* untouched = frame_->OnFileNew();
  ModalWatcher watcher;
  EXPECT_TRUE(untouched->close());
  Settle();
  EXPECT_TRUE(watcher.texts.isEmpty());

  Breed(4);
  watcher.boxAnswer = QMessageBox::Cancel;
  EXPECT_FALSE(child_->close());
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_EQ(watcher.texts.at(0), QStringLiteral("Mimic1 への変更を保存しますか?"));
  EXPECT_EQ(frame_->ChildFrames().size(), 1);
  // Quitting asks the same; cancelled, the program stays.
  EXPECT_FALSE(frame_->close());
  EXPECT_EQ(frame_->ChildFrames().size(), 1);

  watcher.boxAnswer = QMessageBox::Save;
  watcher.fileName = Absolute("kept.mimic");
  EXPECT_TRUE(child_->close());
  Settle();
  EXPECT_TRUE(std::filesystem::is_regular_file("kept.mimic"));
  EXPECT_TRUE(frame_->ChildFrames().isEmpty());

  CChildFrame* other = frame_->OnFileNew();
  child_ = other;
  Breed(1);
  watcher.boxAnswer = QMessageBox::Discard;
  watcher.fileName.clear();
  EXPECT_TRUE(frame_->close());
  Settle();
  EXPECT_TRUE(frame_->ChildFrames().isEmpty());
  EXPECT_EQ(watcher.texts.size(), 3);
}

TEST_F(RunFileWindowTest, CtrlZAndCtrlYUndoAndRedoTheNewestStep) {
  EXPECT_FALSE(frame_->Action(kCmdUndo)->isEnabled());
  Breed(5);
  const Individual bred = Run().archive.At(1, 0);
  ASSERT_EQ(Run().Newest(), 1);
  EXPECT_TRUE(frame_->Action(kCmdUndo)->isEnabled());
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Run().Newest(), 0);
  EXPECT_EQ(Run().selection.lists[0].count, 1);  // the mark before the Enter is back
  EXPECT_TRUE(frame_->Action(kCmdRedo)->isEnabled());
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Run().selection.lists[0].count, 0);
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1"));  // back where it started
  Press(Qt::Key_Y, Qt::ControlModifier);
  Press(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Run().Newest(), 1);
  EXPECT_EQ(std::memcmp(&Run().archive.At(1, 0).face, &bred.face, sizeof bred.face), 0);
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1*"));
  EXPECT_FALSE(frame_->Action(kCmdRedo)->isEnabled());
}

}  // namespace

// The program by keyboard and menus: a keyboard-only session writes what the same session by
// mouse writes, the focus cell is drawn on the window only, the preview's output is the face the
// run log names, commands that do not apply are disabled, the menu bar opens by Alt and F10,
// the Window menu and the status feedback.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CChild1View.h"
#include "CChild2View.h"
#include "CChild3View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "Language.h"
#include "RandomSource.h"
#include "RasterSurface.h"
#include "Resource.h"
#include "ViewOptions.h"

void PrintTo(const QString& s, std::ostream* os);

namespace {

// A clock that stands still: two sessions write the same times into the run log.
std::int32_t StillClock() {
  return 100000;
}

class KeyboardAndMenusTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    ClearEndCodes();
    Start();
  }
  void TearDown() override { frame_.reset(); }

  // A fresh program window at 1024 x 768 with one run, its clock still and its random state
  // set, the keyboard with the grid.
  void Start() {
    frame_.reset();
    child_ = OpenMainFrameWithNewRun(frame_, 1024, 768);
    ASSERT_NE(child_, nullptr);
    Run().clock = GenerationClock(StillClock);
    SetRandomState(7);
  }

  CChild1View* Grid() const { return child_->PopulationView(); }
  CChild2View* Preview() const { return child_->PreviewView(); }
  RunState& Run() const { return child_->GetDocument()->Run(); }
  QPoint Centre(int cell) const {
    const int cs = Run().cellSize;
    return {(cell % 6) * cs + cs / 2, (cell / 6) * cs + cs / 2};
  }
  void HoverCell(int cell) {
    QTest::mouseMove(Grid(), Centre(cell));
    Settle();
  }
  void DoubleClick(int cell) {
    QTest::mouseDClick(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(cell));
    Settle();
  }
  void RightDoubleClick(QWidget* w, QPoint p) {
    QTest::mouseDClick(w, Qt::RightButton, Qt::NoModifier, p);
    Settle();
  }
  // A key goes where the keyboard is, as a person's would.
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1) {
    if (!frame_->isActiveWindow()) {
      frame_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    }
    for (int i = 0; i < times; ++i) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
      Settle();
    }
  }
  bool Enabled(int id) const { return frame_->Action(id)->isEnabled(); }

  // The files of Output/, read and then removed.
  static std::map<std::string, QByteArray> TakeOutput() {
    std::map<std::string, QByteArray> files;
    for (const auto& entry : std::filesystem::directory_iterator("Output")) {
      QFile file(QString::fromStdString(entry.path().string()));
      if (file.open(QIODevice::ReadOnly)) files[entry.path().filename().string()] = file.readAll();
    }
    for (const auto& [name, bytes] : files) std::filesystem::remove("Output/" + name);
    return files;
  }

  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

TEST_F(KeyboardAndMenusTest, AKeyboardOnlySessionWritesWhatTheSameMouseSessionWrites) {
  ModalWatcher watcher;
  // By mouse: mark 3 and 8, breed, mark 22 of generation 0 and 0 of generation 1, breed,
  // output 7 of generation 2.
  for (int cell : {3, 8}) {
    HoverCell(cell);
    DoubleClick(cell);
  }
  Press(Qt::Key_Return);
  Press(Qt::Key_Up);
  HoverCell(22);
  DoubleClick(22);
  Press(Qt::Key_Down);
  HoverCell(0);
  DoubleClick(0);
  Press(Qt::Key_Return);
  HoverCell(7);
  RightDoubleClick(Grid(), Centre(7));
  ASSERT_EQ(watcher.texts.size(), 1);
  auto byMouse = std::make_unique<SelectionRecord>(Run().selection);
  const std::map<std::string, QByteArray> mouseFiles = TakeOutput();
  ASSERT_EQ(mouseFiles.size(), 7u);

  // The same by keyboard alone, the pointer never over the grid.
  Start();
  Press(Qt::Key_Right, Qt::NoModifier, 3);
  Press(Qt::Key_Space);
  Press(Qt::Key_Tab, Qt::NoModifier, 5);
  Press(Qt::Key_Space);
  Press(Qt::Key_Return);
  Press(Qt::Key_Up);
  Press(Qt::Key_End);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  Press(Qt::Key_Space);
  Press(Qt::Key_Down);
  Press(Qt::Key_Home);
  Press(Qt::Key_Left);  // stays on the first cell
  Press(Qt::Key_Space);
  Press(Qt::Key_Return);
  Press(Qt::Key_Right, Qt::NoModifier, 7);
  Press(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(watcher.texts.size(), 2);
  EXPECT_EQ(Run().Newest(), 2);
  EXPECT_EQ(std::memcmp(byMouse.get(), &Run().selection, sizeof *byMouse), 0);
  const std::map<std::string, QByteArray> keyFiles = TakeOutput();
  ASSERT_EQ(keyFiles.size(), mouseFiles.size());
  for (const auto& [name, bytes] : mouseFiles) {
    ASSERT_EQ(keyFiles.count(name), 1u) << name;
    EXPECT_EQ(keyFiles.at(name), bytes) << name;
  }
  // The status bar named the folder.
  EXPECT_TRUE(frame_->statusBar()->currentMessage().contains(QStringLiteral("Output")));
}

TEST_F(KeyboardAndMenusTest, TheFocusCellIsDrawnOnTheWindowOnly) {
  // The exact pixels, to compare with a drawing of the same page.
  struct ExactPixels {
    ExactPixels() { SetSmoothFaces(false); }
    ~ExactPixels() { SetSmoothFaces(true); }
  } exact;
  Grid()->repaint();
  ASSERT_EQ(QApplication::focusWidget(), Grid());
  Press(Qt::Key_Right, Qt::NoModifier, 8);
  ASSERT_EQ(Run().focusCell, 8);
  // The preview follows the focus cell as it follows the pointer.
  EXPECT_EQ(Run().PreviewTarget().position, 8);
  const int paints = Grid()->FacePaintCount();
  Press(Qt::Key_Left);
  Press(Qt::Key_Right);
  EXPECT_EQ(Grid()->FacePaintCount(), paints);  // focus moves copy the picture, no faces drawn

  const QImage shown = Grid()->grab().toImage();
  const RasterSurface* picture = Grid()->Picture();
  ASSERT_NE(picture, nullptr);
  // The picture (what printing, exports and traces draw) is the grid as the run draws it.
  RasterSurface fresh(picture->Width(), picture->Height());
  Run().DrawGrid(fresh);
  for (int y = 0; y < picture->Height(); ++y) {
    ASSERT_EQ(
        std::memcmp(fresh.Pixels() + y * fresh.Stride(), picture->Pixels() + y * picture->Stride(),
                    sizeof(std::uint32_t) * picture->Width()),
        0)
        << y;
  }
  const auto shownAt = [&shown](int x, int y) {
    const QRgb p = shown.pixel(x, y);
    return MakeColorRef(qRed(p), qGreen(p), qBlue(p));
  };
  // On the window the focus cell has its dotted rectangle inside the cell: black dots on white.
  const int cs = Run().cellSize;
  const int inset = 2 * Run().frameLineWidth + 2;
  const int top = cs + inset;  // cell 8 is on the second row
  int changed = 0;
  for (int x = 2 * cs + inset; x < 3 * cs - inset; ++x) {
    const ColorRef p = shownAt(x, top);
    EXPECT_TRUE(p == MakeColorRef(0, 0, 0) || p == MakeColorRef(255, 255, 255)) << x;
    if (p != picture->PixelAt(x, top)) ++changed;
  }
  EXPECT_GT(changed, 0);
  // Elsewhere the window shows exactly the picture.
  for (int x = 0; x < cs; ++x) {
    EXPECT_EQ(shownAt(x, inset), picture->PixelAt(x, inset)) << x;
  }
  // Marking the focus cell draws the mark's frame as a double click does.
  Press(Qt::Key_Space);
  const int w = Run().frameLineWidth;
  EXPECT_EQ(picture->PixelAt(2 * cs + w, cs + cs / 2), kDefaultColors[kSelectionFrameColor]);
}

TEST_F(KeyboardAndMenusTest, ThePreviewsOutputIsTheFaceTheRunLogNames) {
  HoverCell(5);
  DoubleClick(5);
  Press(Qt::Key_Return);
  // After Enter the preview shows the new generation's face under the pointer.
  EXPECT_EQ(Run().PreviewTarget().generation, 1);
  EXPECT_EQ(Run().PreviewTarget().position, 5);
  EXPECT_EQ(Run().previewIndividual.face.flags[3], Run().archive.At(1, 5).face.flags[3]);
  ModalWatcher watcher;
  RightDoubleClick(Preview(), QPoint(20, 20));
  ASSERT_EQ(watcher.texts, QStringList({"顔情報を出力しました"}));
  EXPECT_EQ(Run().selection.lastOutput.generation[0], 1);
  EXPECT_EQ(Run().selection.lastOutput.position[0], 5);
  QFile log("Output/Rireki.txt");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  const qsizetype last = text.lastIndexOf("No.");
  ASSERT_GE(last, 0);
  EXPECT_EQ(text.mid(last, 8), QByteArray("No. 6( 1"));  // the face written, not No. 1( 0
}

TEST_F(KeyboardAndMenusTest, CommandsThatDoNotApplyAreDisabled) {
  QLabel* marked = frame_->MarkedPane();
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->text(), QStringLiteral("選択した顔: 0"));
  for (int id : {kCmdUndo, kCmdRedo, kCmdBreed, kCmdClearMarks, kCmdOlderGeneration,
                 kCmdNewerGeneration, kCmdNextWindow, kCmdPreviousWindow}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  for (int id :
       {kCmdMarkFocused, kCmdOutputFocused, kCmdSave, kCmdExportAs, kCmdPrint, kCmdClose}) {
    EXPECT_TRUE(Enabled(id)) << id;
  }
  // Enter with nothing marked says why nothing happened.
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 0);
  EXPECT_TRUE(frame_->statusBar()->currentMessage().contains(QStringLiteral("Enter")));

  Press(Qt::Key_Space);
  EXPECT_EQ(marked->text(), QStringLiteral("選択した顔: 1"));
  EXPECT_TRUE(Enabled(kCmdBreed));
  EXPECT_TRUE(Enabled(kCmdClearMarks));
  EXPECT_TRUE(Enabled(kCmdUndo));
  frame_->Action(kCmdClearMarks)->trigger();
  Settle();
  EXPECT_EQ(Run().MarkedCount(), 0);
  EXPECT_EQ(marked->text(), QStringLiteral("選択した顔: 0"));
  EXPECT_FALSE(Enabled(kCmdBreed));
  frame_->Action(kCmdUndo)->trigger();  // the marks come back
  Settle();
  EXPECT_EQ(Run().MarkedCount(), 1);
  frame_->Action(kCmdBreed)->trigger();
  Settle();
  EXPECT_EQ(Run().Newest(), 1);
  EXPECT_TRUE(Enabled(kCmdOlderGeneration));
  EXPECT_FALSE(Enabled(kCmdNewerGeneration));
  frame_->Action(kCmdOlderGeneration)->trigger();
  Settle();
  EXPECT_EQ(Run().viewedGeneration, 0);
  EXPECT_TRUE(Enabled(kCmdNewerGeneration));

  // A full list takes no mark and outputs nothing from the grid.
  for (int cell = 0; cell < 24; ++cell) Run().ToggleMark(0, cell);
  for (int cell = 0; cell < 24; ++cell) Run().ToggleMark(1, cell);
  child_->GetDocument()->RunChanged();
  EXPECT_FALSE(Enabled(kCmdMarkFocused));
  EXPECT_FALSE(Enabled(kCmdOutputFocused));
  EXPECT_EQ(marked->text(), QStringLiteral("選択した顔: 48"));

  // Near the last generation Enter says how many are left.
  Run().archive.SetGenerationCounter(kLastGeneration - 3);
  Run().selection.lists[kLastGeneration - 3] = Run().selection.lists[1];
  Run().viewedGeneration = kLastGeneration - 3;
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), kLastGeneration - 2);
  EXPECT_TRUE(frame_->statusBar()->currentMessage().contains(QStringLiteral("あと 2 世代")));

  // Without a run the run's commands are off.
  child_->GetDocument()->Run().MarkSaved();
  frame_->Action(kCmdClose)->trigger();
  Settle();
  ASSERT_TRUE(frame_->ChildFrames().isEmpty());
  for (int id : {kCmdSave, kCmdSaveAs, kCmdPrint, kCmdExportAs, kCmdClose, kCmdUndo}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  EXPECT_FALSE(marked->isVisible());
}

TEST_F(KeyboardAndMenusTest, MenusMnemonicsAndKeys) {
  QStringList titles;
  for (QAction* a : frame_->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles,
            QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "線の色変更(&L)", "髪の色変更(&I)",
                         "顔内部の色変更(&A)", "背景の色変更(&G)", "最初の色に戻す(&R)", "育成(&B)",
                         "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  // The breeding modes are in the Breeding menu alone, not also under View.
  QMenu* view = frame_->menuBar()->actions().at(2)->menu();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->actions().contains(frame_->Action(kCmdBreedGuided)));
  for (const auto& [id, key] : std::vector<std::pair<int, QKeySequence>>{
           {kCmdSave, QKeySequence::Save},
           {kCmdClose, QKeySequence::Close},
           {kCmdExit, QKeySequence(QStringLiteral("Ctrl+Q"))},
           {kCmdOutputFocused, QKeySequence(QStringLiteral("Ctrl+E"))},
           {kCmdUndo, QKeySequence(QStringLiteral("Ctrl+Z"))}}) {
    EXPECT_TRUE(frame_->Action(id)->shortcuts().contains(key)) << id;
  }
  // The Window menu shows the keys as a person presses them, not as "Ctrl+Shift+Backtab".
  EXPECT_EQ(frame_->Action(kCmdPreviousWindow)->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Shift+Tab")));
  EXPECT_EQ(frame_->Action(kCmdNextWindow)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Tab")));
  // The grid's own keys are shown, not taken from the other controls.
  EXPECT_TRUE(frame_->Action(kCmdMarkFocused)->text().endsWith(QStringLiteral("\tSpace")));
  EXPECT_TRUE(frame_->Action(kCmdMarkFocused)->shortcuts().isEmpty());

  // F10 opens the first menu; a lone Alt puts the menu bar in keyboard mode.
  Press(Qt::Key_F10);
  EXPECT_EQ(frame_->menuBar()->activeAction(), frame_->menuBar()->actions().first());
  QMenu* open = frame_->menuBar()->actions().first()->menu();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isVisible());
  open->close();
  Settle();
  frame_->activateWindow();
  Press(Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(frame_->menuBar()->hasFocus());
  QTest::keyClick(frame_->menuBar(), Qt::Key_Escape);
  Settle();
}

// Every entry of every menu, submenus and the face menu included, has an access key of its own
// within its menu, and no key belongs to two actions of the window (an ambiguous key does
// nothing): in Japanese and in English, with two runs open so that their frames' own window
// menus are there too.
TEST_F(KeyboardAndMenusTest, AccessKeysAndKeysAreUniqueInBothLanguages) {
  std::function<void(QMenu*, const QString&)> checkMenu = [&](QMenu* menu, const QString& path) {
    QList<QChar> seen;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || !item->isVisible()) continue;
      const QString text = item->text();
      const int amp = text.indexOf(QLatin1Char('&'));
      EXPECT_TRUE(amp >= 0 && amp + 1 < text.size()) << (path + " > " + text).toStdString();
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar letter = text.at(amp + 1).toUpper();
      EXPECT_FALSE(seen.contains(letter)) << (path + " > " + text).toStdString();
      seen << letter;
      if (item->menu() != nullptr) checkMenu(item->menu(), path + " > " + text);
    }
  };
  for (UiLanguage language : {UiLanguage::kJapanese, UiLanguage::kEnglish}) {
    SCOPED_TRACE(language == UiLanguage::kEnglish ? "English" : "Japanese");
    if (language == UiLanguage::kEnglish) ASSERT_TRUE(InstallTranslations(language));
    Start();
    ASSERT_NE(frame_->OnFileNew(), nullptr);
    // The menu bar is a menu of its own: its entries' access keys are unique too.
    QMenu bar;
    for (QAction* top : frame_->menuBar()->actions()) bar.addAction(top);
    checkMenu(&bar, QStringLiteral("menu bar"));
    // The face menu, opened on the focus cell as the Menu key opens it.
    Grid()->setFocus();
    Press(Qt::Key_Menu);
    QMenu* faceMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(faceMenu, nullptr);
    checkMenu(faceMenu, QStringLiteral("face menu"));
    faceMenu->close();
    QMap<QKeySequence, QString> owners;
    for (QAction* action : frame_->findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        EXPECT_FALSE(owners.contains(key))
            << key.toString().toStdString() << ": " << action->text().toStdString() << " and "
            << owners.value(key).toStdString();
        owners.insert(key, action->text());
      }
    }
    // Ctrl+W closes the active run, and only it.
    const int runs = static_cast<int>(frame_->ChildFrames().size());
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(frame_->ChildFrames().size(), runs - 1);
    RemoveTranslations();
  }
}

// F6 shows where the keyboard went (a frame on the preview and on the pane below it), and
// Escape brings it back to the grid from any pane or control of the run, where Enter breeds.
TEST_F(KeyboardAndMenusTest, F6ShowsTheFocusAndEscapeGoesBackToTheGrid) {
  ASSERT_EQ(QApplication::focusWidget(), Grid());
  const QColor highlight = Preview()->palette().color(QPalette::Highlight);
  Press(Qt::Key_F6);
  ASSERT_EQ(QApplication::focusWidget(), Preview());
  EXPECT_EQ(Preview()->grab().toImage().pixelColor(2, Preview()->height() / 2), highlight);
  Press(Qt::Key_F6);
  ASSERT_EQ(QApplication::focusWidget(), child_->EmptyView());
  EXPECT_EQ(child_->EmptyView()->grab().toImage().pixelColor(2, 10), highlight);
  EXPECT_NE(Preview()->grab().toImage().pixelColor(2, Preview()->height() / 2), highlight);
  Press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Grid());
  // From a control of the caricature tools (as its access key leaves the keyboard there).
  QWidget* control = nullptr;
  for (QWidget* w : child_->EmptyView()->findChildren<QWidget*>()) {
    if (control == nullptr && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible()) control = w;
  }
  ASSERT_NE(control, nullptr);
  control->setFocus();
  Settle();
  Press(Qt::Key_Escape);
  ASSERT_EQ(QApplication::focusWidget(), Grid());
  Press(Qt::Key_Space);
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 1);
}

TEST_F(KeyboardAndMenusTest, TheWindowMenuListsTheRunsAndSwitchesBetweenThem) {
  CChildFrame* first = child_;
  CChildFrame* second = frame_->OnFileNew();
  ASSERT_NE(second, nullptr);
  Settle();
  EXPECT_TRUE(Enabled(kCmdNextWindow));
  QMenu* menu = frame_->WindowMenu();
  ASSERT_NE(menu, nullptr);
  Q_EMIT menu->aboutToShow();
  QStringList runs;
  QAction* checked = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text().startsWith(QLatin1Char('&'))) runs << a->text();
    if (a->isChecked()) checked = a;
  }
  EXPECT_EQ(runs, QStringList({"&1 Mimic1", "&2 Mimic2"}));
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->text(), QStringLiteral("&2 Mimic2"));
  frame_->Action(kCmdNextWindow)->trigger();
  Settle();
  EXPECT_EQ(frame_->ActiveChildFrame(), first);
  Q_EMIT menu->aboutToShow();  // filled again, not twice
  int entries = 0;
  for (QAction* a : menu->actions()) {
    if (a->text().startsWith(QLatin1Char('&'))) ++entries;
  }
  EXPECT_EQ(entries, 2);
  frame_->Action(kCmdTile)->trigger();
  Settle();
  // Tiled side by side: the two frames do not overlap.
  EXPECT_FALSE(first->geometry().intersects(second->geometry()));
}

}  // namespace

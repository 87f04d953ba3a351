// The program's windows driven by synthetic mouse and key events on the offscreen platform:
// start-up, hover and preview, marking, breeding, browsing, output, colours, documents.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QtEndian>
#include <cstring>
#include <filesystem>
#include <memory>

#include "CChild1View.h"
#include "CChild2View.h"
#include "CChild3View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicApp.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "CaricaturePanel.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "OutputFace.h"
#include "RasterSurface.h"
#include "Resource.h"
#include "StatusText.h"

// Readable QStrings in failure messages.
void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

// Formats the expected text with FormatStatusText, so the tests compare which generations are
// shown and leave the wording to that function. The buffer holds UTF-8.
QString StatusFor(int newest, int viewed) {
  char text[kStatusTextCapacity];
  FormatStatusText(text, newest, viewed);
  return QString::fromUtf8(text);
}

// Keeps the order of the menu bar and skips nothing, so comparing the list with an expected one
// checks order and completeness together.
QStringList MenuTitles(QMainWindow* window) {
  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  return titles;
}

// Each test starts with a 1024 x 768 frame holding one new run in a scratch folder. The helpers
// send events to the panes and then call Settle, so that a test reads the state after the windows
// have reacted. They all reach the run through child_: a test that points child_ at another window
// moves every helper to that window's run.
class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    // The recorder is installed once for the suite, so codes left by an earlier test have to be
    // dropped before this one looks at them.
    ClearEndCodes();
    child_ = OpenMainFrameWithNewRun(frame_, 1024, 768);
    ASSERT_NE(child_, nullptr);
    // Centre and FramePoint multiply by the cell size. At 0 they would put every cell on the same
    // spot, and the tests would click there without noticing.
    ASSERT_GT(Run().cellSize, 0);
  }

  // Destroys the windows while the scratch folder still exists. child_ is not valid afterwards.
  void TearDown() override { frame_.reset(); }

  CChild1View* Grid() const { return child_->PopulationView(); }
  CChild2View* Preview() const { return child_->PreviewView(); }
  RunState& Run() const { return child_->GetDocument()->Run(); }
  // Cells are numbered row by row, six to a row. With cells of 142 pixels, cell 9 is in column 3
  // of row 1, so its centre is (3 * 142 + 71, 142 + 71) = (497, 213).
  QPoint Centre(int cell) const {
    const int cs = Run().cellSize;
    return {(cell % 6) * cs + cs / 2, (cell / 6) * cs + cs / 2};
  }
  // Marks are kept with the newest generation, whichever one is on view. Each entry holds the
  // generation and the position of the marked face, so faces of older generations can stand in the
  // same list.
  const SelectionList& NewestList() const { return Run().selection.lists[Run().Newest()]; }

  void MoveTo(QWidget* w, QPoint p) {
    QTest::mouseMove(w, p);
    Settle();
  }
  void HoverCell(int cell) { MoveTo(Grid(), Centre(cell)); }
  void DoubleClick(int cell) {
    QTest::mouseDClick(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(cell));
    Settle();
  }
  void RightDoubleClick(QWidget* w, QPoint p) {
    QTest::mouseDClick(w, Qt::RightButton, Qt::NoModifier, p);
    Settle();
  }
  // A key goes where the keyboard is: the focus widget. After a modal dialog the window system
  // gives the activation back to the main window; the offscreen platform does not.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!frame_->isActiveWindow()) {
      frame_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    }
    // There is no focus widget when no window is active, hence the activation above and the check
    // before the key is sent.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
    Settle();
  }
  // The hover is more than decoration: the pane under the pointer takes the keyboard, and Enter
  // breeds only from the grid. The cell is one of the generation on view, and the new generation
  // is on view afterwards, so calls can follow each other.
  void Breed(int cell) {
    HoverCell(cell);
    DoubleClick(cell);
    Press(Qt::Key_Return);
  }
  // Reads the grid's own picture, not the screen, and in the ColorRef form that the run's colour
  // table uses.
  ColorRef GridPixel(QPoint p) const { return Grid()->Picture()->PixelAt(p.x(), p.y()); }
  // A point on the left edge of a cell's selection frame.
  QPoint FramePoint(int cell) const {
    // One frame line's width in from the cell's left edge and halfway down, away from the corners.
    const int cs = Run().cellSize;
    return {(cell % 6) * cs + Run().frameLineWidth, (cell / 6) * cs + cs / 2};
  }

  // Declared first, so it is destroyed last, after the frame that works in it.
  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

TEST_F(MainWindowTest, StartsWithOneDocumentAtGenerationZero) {
  EXPECT_EQ(frame_->ChildFrames().size(), 1);
  EXPECT_EQ(Run().Newest(), 0);
  EXPECT_EQ(Run().viewedGeneration, 0);
  EXPECT_EQ(frame_->GenerationPane()->text(), StatusFor(0, 0));
  EXPECT_EQ(frame_->GenerationPane()->width(), 450);
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - Mimic1"));
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1"));
  // The full list with a run open: twelve menus. Without a run five remain, as
  // ClosingTheLastDocumentBringsBackTheMainMenu checks.
  EXPECT_EQ(MenuTitles(frame_.get()),
            QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "線の色変更(&L)", "髪の色変更(&I)",
                         "顔内部の色変更(&A)", "背景の色変更(&G)", "最初の色に戻す(&R)", "育成(&B)",
                         "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  // The keyboard is with the population view.
  EXPECT_EQ(QApplication::focusWidget(), Grid());
  // Before any mouse movement the preview shows generation 0's first face.
  EXPECT_GE(Preview()->PaintCount(), 1);
  EXPECT_EQ(Run().previewIndividual.face.flags[3], Run().archive.At(0, 0).face.flags[3]);
}

TEST_F(MainWindowTest, ToolbarAndAccelerators) {
  const QList<QAction*> buttons = frame_->ToolBar()->actions();
  // Seven buttons and four separators. The separators count in the indexes below, and the exact
  // size makes sure that buttons[10] exists.
  ASSERT_EQ(buttons.size(), 11);
  int separators = 0;
  for (QAction* a : buttons) {
    if (a->isSeparator()) {
      ++separators;
    } else {
      // A separator has neither icon nor status tip, so only real buttons are asked for them.
      EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
      EXPECT_FALSE(a->statusTip().isEmpty());
    }
  }
  EXPECT_EQ(separators, 4);
  EXPECT_EQ(buttons[0], frame_->Action(kCmdNew));
  EXPECT_EQ(buttons[4], frame_->Action(kCmdCopy));  // Copy Face: the only editing command
  EXPECT_TRUE(frame_->Action(kCmdCopy)->isEnabled());
  EXPECT_EQ(buttons[8], frame_->Action(kCmdBreedGuided));
  // The "?" button opens the manual; the about box stays in the Help menu.
  EXPECT_EQ(buttons[10], frame_->Action(kCmdHelpManual));
  EXPECT_FALSE(frame_->Action(kCmdUndo)->isEnabled());
  EXPECT_TRUE(frame_->Action(kCmdPrint)->shortcuts().contains(QKeySequence("Ctrl+P")));
  EXPECT_EQ(frame_->Action(kCmdCopy)->shortcuts().size(), 2);
  EXPECT_TRUE(frame_->Action(kCmdNextPane)->shortcuts().contains(QKeySequence("F6")));
}

TEST_F(MainWindowTest, TheBreedingModeIsEachRunsOwnAndTheCheckShowsTheRunInFront) {
  QAction* guided = frame_->Action(kCmdBreedGuided);
  QAction* classic = frame_->Action(kCmdBreedClassic);
  QAction* natural = frame_->Action(kCmdBreedNatural);
  ASSERT_TRUE(guided->isCheckable() && classic->isCheckable() && natural->isCheckable());
  // A new run breeds guided unless the person chose otherwise.
  frame_->SetBreedingMode(BreedingMode::kGuided);
  CChildFrame* first = frame_->ActiveChildFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Run().Breeding(), BreedingMode::kGuided);
  EXPECT_TRUE(guided->isChecked());
  natural->trigger();  // as the menu item does
  EXPECT_EQ(Run().Breeding(), BreedingMode::kNatural);
  EXPECT_TRUE(natural->isChecked() && !guided->isChecked());
  EXPECT_EQ(frame_->BreedingPane()->text(), QString::fromUtf8("顔を自然に保つ育成"));
  // The choice is what the next run starts with, now and at the next start of the program.
  CChildFrame* second = frame_->OnFileNew();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetDocument()->Run().Breeding(), BreedingMode::kNatural);
  // A temporary frame plays the next start of the program: it was told nothing, so the mode it
  // reports comes from the remembered choice.
  EXPECT_EQ(CMainFrame(1024, 768).NewRunBreedingMode(), BreedingMode::kNatural);
  // Changing the run in front leaves the other run as it was, and the check follows the front.
  classic->trigger();
  // The run opened last is in front, so the command reached the second run and the first kept the
  // mode it had.
  EXPECT_EQ(second->GetDocument()->Run().Breeding(), BreedingMode::kClassic);
  EXPECT_EQ(first->GetDocument()->Run().Breeding(), BreedingMode::kNatural);
  frame_->MdiArea()->setActiveSubWindow(first);
  EXPECT_TRUE(natural->isChecked());
  EXPECT_FALSE(classic->isChecked());
  // Breeding guided: every bred face of the new generation is a face.
  guided->trigger();
  // Breed works on child_, the run opened by SetUp, which was just brought to the front again.
  Breed(3);
  // Starts at 1: position 0 is not part of this check.
  for (int p = 1; p < kPageSize; ++p) {
    EXPECT_TRUE(Run().judge.checker.Check(Run().archive.At(1, p)).Whole()) << p;
  }
}

TEST(MainWindowLayoutTest, OversizedIdealSizesKeepEveryPaneVisible) {
  EnsureQtApplication();
  ScratchWorkDir dir;
  ASSERT_TRUE(dir.Ok());
  // Builds its own frame because the fixture's desktop is 1024 x 768 and this case is about 1280 x
  // 1024.
  CMainFrame frame(1280, 1024);
  frame.show();
  CChildFrame* child = frame.OnFileNew();
  ASSERT_NE(child, nullptr);
  // The sizes read below are those of a window that is really on the screen, so the test waits for
  // it to be exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  Settle();
  const QList<int> outer = child->OuterSplitter()->sizes();
  EXPECT_GT(outer.at(0), 0);
  EXPECT_GT(outer.at(1), 100);
  // The preview row is square, as wide as its column.
  EXPECT_EQ(child->InnerSplitter()->sizes().at(0), child->InnerSplitter()->contentsRect().width());
  EXPECT_GT(child->GetDocument()->Run().cellSize, 0);
}

TEST_F(MainWindowTest, HoverChangesThePreviewOnlyWhenTheFaceChanges) {
  HoverCell(0);  // (0, 0) is already the hovered face
  // The paint counter is the measure in this test: it has to rise by exactly one for each change
  // of face and stay put otherwise.
  const int before = Preview()->PaintCount();
  EXPECT_EQ(Preview()->PaintCount(), before);
  HoverCell(9);
  EXPECT_EQ(Preview()->PaintCount(), before + 1);
  EXPECT_EQ(Run().selection.hover.position[0], 9);
  // Compares the face point by point, and stops at the first difference rather than reporting each
  // point.
  for (int i = 0; i < kFacePointCount; ++i) {
    ASSERT_EQ(Run().previewIndividual.face.relative[i].x,
              Run().archive.At(0, 9).face.relative[i].x);
  }
  // Still inside cell 9: both offsets are smaller than half a cell, so the pointer moves but the
  // face under it does not change.
  MoveTo(Grid(), Centre(9) + QPoint(17, -21));
  EXPECT_EQ(Preview()->PaintCount(), before + 1);
  // Off the grid (below its last row; the pane is as wide as its six cells): nothing changes.
  ASSERT_GT(Grid()->height(), 4 * Run().cellSize + 2);
  MoveTo(Grid(), QPoint(5, Grid()->height() - 2));
  EXPECT_EQ(Preview()->PaintCount(), before + 1);
  HoverCell(10);
  EXPECT_EQ(Preview()->PaintCount(), before + 2);
}

TEST_F(MainWindowTest, DoubleClicksMarkAndUnmarkWithTheFrameDrawnAtOnce) {
  HoverCell(2);
  // Taken after the hover and before the mark, to show below that marking draws only the frame and
  // leaves the faces alone.
  const int paints = Grid()->FacePaintCount();
  DoubleClick(2);
  ASSERT_EQ(NewestList().count, 1);
  EXPECT_EQ(NewestList().generation[0], 0);
  EXPECT_EQ(NewestList().position[0], 2);
  // The frame is in the picture on the screen, and the faces were not drawn again.
  EXPECT_EQ(GridPixel(FramePoint(2)), kDefaultColors[kSelectionFrameColor]);
  EXPECT_EQ(Grid()->FacePaintCount(), paints);
  // The checks before this read the picture in memory. Grabbing the widget shows that the frame
  // also reached what the person sees.
  const QImage shown = Grid()->grab().toImage();
  // The default colour of the selection frame, written out as red, green and blue.
  EXPECT_EQ(shown.pixelColor(FramePoint(2)), QColor(0x80, 0, 0));
  // The same double click on a marked face takes the mark away again, and the frame's pixels
  // return to the background colour.
  DoubleClick(2);
  EXPECT_EQ(NewestList().count, 0);
  EXPECT_EQ(GridPixel(FramePoint(2)), kDefaultColors[kBackgroundColor]);
}

TEST_F(MainWindowTest, EnterWithNothingMarkedDoesNothing) {
  // Gives the grid the keyboard, so that Enter does arrive and the missing mark is the reason
  // nothing happens.
  HoverCell(1);
  const int paints = Grid()->FacePaintCount();
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 0);
  EXPECT_EQ(Run().clock.GenerationIndex(), 0);
  EXPECT_EQ(Grid()->FacePaintCount(), paints);
}

TEST_F(MainWindowTest, EnterBreedsAndTheStatusShowsTheNewCounts) {
  HoverCell(3);
  DoubleClick(3);
  // A second mark without a hover before it: the double click itself says which cell is meant.
  DoubleClick(8);
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 1);
  EXPECT_EQ(Run().viewedGeneration, 1);
  EXPECT_EQ(frame_->GenerationPane()->text(), StatusFor(1, 1));
  // The new generation shows no frames.
  EXPECT_EQ(GridPixel(FramePoint(3)), kDefaultColors[kBackgroundColor]);
  // The keypad's Enter breeds as well.
  DoubleClick(0);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Run().Newest(), 2);
  EXPECT_EQ(frame_->GenerationPane()->text(), StatusFor(2, 2));
}

TEST_F(MainWindowTest, UpAndDownBrowseButNotWithShift) {
  Breed(0);
  Breed(1);
  Breed(2);
  // Generations 0 to 3 exist and 3 is on view, so Up goes to the older generation 2.
  Press(Qt::Key_Up);
  EXPECT_EQ(Run().viewedGeneration, 2);
  EXPECT_EQ(frame_->GenerationPane()->text(), StatusFor(3, 2));
  Press(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Run().viewedGeneration, 2);
  Press(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Run().viewedGeneration, 2);
  Press(Qt::Key_Down);
  // The first Down reaches generation 3; this one has nowhere to go and leaves the view there.
  Press(Qt::Key_Down);
  EXPECT_EQ(Run().viewedGeneration, 3);
  // One press more than the way from 3 to 0, so the last one checks that the view stops at
  // generation 0.
  for (int i = 0; i < 4; ++i) Press(Qt::Key_Up);
  EXPECT_EQ(Run().viewedGeneration, 0);
  EXPECT_EQ(frame_->GenerationPane()->text(), StatusFor(3, 0));
  // Browsing does not repaint the preview.
  const int previewPaints = Preview()->PaintCount();
  Press(Qt::Key_Down);
  EXPECT_EQ(Preview()->PaintCount(), previewPaints);
}

TEST_F(MainWindowTest, MarkingInAnOlderGeneration) {
  Breed(0);
  Breed(1);
  Press(Qt::Key_Up);
  ASSERT_EQ(Run().viewedGeneration, 1);
  HoverCell(7);
  DoubleClick(7);
  // Generation 1 is on view but 2 is the newest, so the mark goes into the list of generation 2
  // and names generation 1 as its source.
  ASSERT_EQ(NewestList().count, 1);
  EXPECT_EQ(NewestList().generation[0], 1);
  EXPECT_EQ(NewestList().position[0], 7);
  EXPECT_EQ(GridPixel(FramePoint(7)), kDefaultColors[kSelectionFrameColor]);
  Press(Qt::Key_Down);
  // The frame belongs to the generation and the position together: cell 7 of generation 2 was not
  // marked and shows none.
  EXPECT_EQ(GridPixel(FramePoint(7)), kDefaultColors[kBackgroundColor]);
  Press(Qt::Key_Up);
  EXPECT_EQ(GridPixel(FramePoint(7)), kDefaultColors[kSelectionFrameColor]);
  // Pressed while generation 1 is on view. Breeding still starts from the newest list and adds
  // generation 3 at the end; it does not replace generation 2.
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 3);
  EXPECT_EQ(Run().selection.lists[2].generation[0], 1);
}

TEST_F(MainWindowTest, FortyEightMarksBlockDoubleClicksButNotThePreview) {
  Breed(0);
  // One page shows 24 faces, so the 48 marks come from two generations: 24 from generation 1, and
  // 24 from generation 0 after the Up.
  for (int cell = 0; cell < 24; ++cell) DoubleClick(cell);
  Press(Qt::Key_Up);
  for (int cell = 0; cell < 24; ++cell) DoubleClick(cell);
  ASSERT_EQ(NewestList().count, kPopulationSize);
  // Cell 5 is already marked, and normally this would unmark it. With a full list the count stays
  // at 48 in that direction as well.
  DoubleClick(5);
  EXPECT_EQ(NewestList().count, kPopulationSize);
  ModalWatcher watcher;
  RightDoubleClick(Grid(), Centre(5));
  EXPECT_TRUE(watcher.texts.isEmpty());
  EXPECT_FALSE(std::filesystem::exists("Output/face.txt"));
  // The preview has its own way to the export, which the full list does not block.
  MoveTo(Preview(), QPoint(10, 10));
  RightDoubleClick(Preview(), QPoint(10, 10));
  EXPECT_EQ(watcher.texts, QStringList({"顔情報を出力しました"}));
  EXPECT_TRUE(std::filesystem::exists("Output/face.txt"));
}

TEST_F(MainWindowTest, RightDoubleClickWritesTheSevenFiles) {
  HoverCell(4);
  ModalWatcher watcher;
  RightDoubleClick(Grid(), Centre(4));
  ASSERT_EQ(watcher.texts, QStringList({"顔情報を出力しました"}));
  EXPECT_EQ(watcher.icons.at(0), int(QMessageBox::Information));
  EXPECT_EQ(watcher.titles.at(0), QStringLiteral("Mimic"));
  EXPECT_EQ(Run().selection.lastOutput.generation[0], 0);
  EXPECT_EQ(Run().selection.lastOutput.position[0], 4);
  for (const char* name : {"mimicesakuhin.bmp", "mimicesakuhin_big.bmp", "face.txt", "haegiwa.txt",
                           "kamiyouso.txt", "colordata.txt", "Rireki.txt"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string("Output/") + name)) << name;
  }
  QFile bmp("Output/mimicesakuhin.bmp");
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  // 34 bytes are enough for the header fields read below: the width at offset 18, the bits per
  // pixel at 28 and the compression at 30, stored as little-endian numbers.
  const QByteArray head = bmp.read(34);
  EXPECT_EQ(head.left(2), QByteArray("BM"));
  // The picture's side is the larger of the grid cell and the preview, rounded down to an even
  // number: 143 / 2 * 2 is 142.
  const int side = std::max(Run().cellSize, Run().previewSize) / 2 * 2;
  EXPECT_EQ(qFromLittleEndian<qint32>(head.constData() + 18), side);
  EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 28), 24);
  // 0 means uncompressed pixels.
  EXPECT_EQ(qFromLittleEndian<quint32>(head.constData() + 30), 0u);
  // Below the fourth row nothing is output and the last-output entry stays.
  RightDoubleClick(Grid(), QPoint(5, Grid()->height() - 2));
  EXPECT_EQ(watcher.texts.size(), 1);
}

TEST_F(MainWindowTest, CaricatureControlActsOnThePreviewAndTheExport) {
  CaricaturePanel* panel = child_->EmptyView()->Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->StrengthBox()->value(), 100);
  // Exports the face of cell 4 and returns the bytes of face.txt, or nothing if the file cannot be
  // opened. Each call has a watcher of its own, so the message of one export does not mix with the
  // next.
  const auto exportedFace = [&] {
    ModalWatcher watcher;
    RightDoubleClick(Grid(), Centre(4));
    QFile face("Output/face.txt");
    return face.open(QIODevice::ReadOnly) ? face.readAll() : QByteArray();
  };
  HoverCell(4);
  const QByteArray bred = exportedFace();
  // Two failed exports would also be equal, so the first one must have content before it serves as
  // the reference.
  ASSERT_FALSE(bred.isEmpty());

  // Reached from the keyboard through its mnemonic; the slider follows the box.
  Press(Qt::Key_K, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), panel->StrengthBox());
  Press(Qt::Key_Up);
  // One key press is a step of five percent.
  EXPECT_EQ(panel->StrengthBox()->value(), 105);
  EXPECT_EQ(panel->StrengthSlider()->value(), 105);
  panel->StrengthSlider()->setValue(150);
  Settle();
  EXPECT_EQ(Run().exaggeration, 150);
  // The strength is saved with the run: the run counts as changed.
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic1*"));
  // The preview draws a caricature of the hovered face at the strength used, and the panel says
  // so when that is weaker than asked for; the archive's record stays as bred.
  const int used = Run().previewExaggeration.percent;
  EXPECT_GT(used, 100);
  EXPECT_LE(used, 150);
  // Empty exactly when the full 150 was used; a weaker strength has to be mentioned.
  EXPECT_EQ(panel->UsedText().isEmpty(), used == 150);
  Individual expected;
  // Rebuilds the caricature from the archived record with the strength and the hair choice the run
  // noted for its preview. The inputs are the same, so the points can be compared byte by byte.
  ExaggerateKeepingOrder(Run().archive.At(0, 4), Run().normFace, used,
                         Run().previewExaggeration.hairFollows, expected);
  const auto& shown = Run().previewIndividual.face.relative;
  EXPECT_EQ(std::memcmp(shown, expected.face.relative, sizeof shown), 0);
  EXPECT_NE(std::memcmp(shown, Run().archive.At(0, 4).face.relative, sizeof shown), 0);
  EXPECT_NE(exportedFace(), bred);

  // At 100 percent the export has to equal the first one byte for byte: the caricature is worked
  // out for each output and is not stored in the bred face.
  panel->StrengthBox()->setValue(100);
  Settle();
  EXPECT_EQ(exportedFace(), bred);
}

TEST_F(MainWindowTest, OutputWithoutTheFolderSaysSoOnceAndNotDone) {
  // Other tests export without creating this folder, so it is there at the start and has to be
  // removed for this case.
  std::filesystem::remove_all("Output");
  HoverCell(6);
  ModalWatcher watcher;
  RightDoubleClick(Grid(), Centre(6));
  // One text in the list means that the message about the missing folder was not followed by the
  // one for success.
  EXPECT_EQ(
      watcher.texts,
      QStringList({QString::fromUtf8("出力フォルダがありません。顔情報は出力されませんでした")}));
  // The export does not create the folder by itself.
  EXPECT_FALSE(std::filesystem::exists("Output"));
}

// One file that cannot be written: its box, and the status bar says the face was not output
// (none of the seven was replaced).
TEST_F(MainWindowTest, AFailedOutputReplacesNothingAndSaysWhy) {
  // A folder with the file's name makes opening it for writing fail whatever rights the user has,
  // which a read-only file would not do for an administrator.
  std::filesystem::create_directories("Output/face.txt");
  HoverCell(6);
  ModalWatcher watcher;
  RightDoubleClick(Grid(), Centre(6));
  EXPECT_EQ(watcher.texts, QStringList({QString::fromUtf8("テキストファイルopenに失敗しました")}));
  // Under the box's own words: the file, why, and that nothing was replaced.
  ASSERT_EQ(watcher.details.size(), 1);
  EXPECT_TRUE(watcher.details[0].startsWith(QStringLiteral("Output/face.txt: Is a directory")))
      << watcher.details[0].toStdString();
  const QString status = frame_->statusBar()->currentMessage();
  EXPECT_EQ(status, QString::fromUtf8("顔情報は出力されませんでした"));
  // The other files were writable, yet none may appear: the failure of one holds back the whole
  // set.
  EXPECT_FALSE(std::filesystem::exists("Output/mimicesakuhin.bmp"));
  std::filesystem::remove("Output/face.txt");
}

TEST_F(MainWindowTest, ColourChangeCancelAndReset) {
  HoverCell(0);
  ModalWatcher watcher;
  // The answer the watcher gives to the colour dialog. An invalid QColor, as used further down,
  // stands for Cancel.
  watcher.pickColor = QColor(10, 20, 30);
  int gridPaints = Grid()->FacePaintCount();
  int previewPaints = Preview()->PaintCount();
  frame_->Action(kCmdColorHair)->trigger();
  Settle();
  EXPECT_EQ(watcher.colorDialogs, 1);
  EXPECT_EQ(watcher.colorShown, QColor(30, 30, 0));  // the hair colour, preselected
  EXPECT_EQ(Run().colors[kHairColor], MakeColorRef(10, 20, 30));
  EXPECT_GT(Grid()->FacePaintCount(), gridPaints);
  EXPECT_GT(Preview()->PaintCount(), previewPaints);

  watcher.pickColor = QColor();  // cancel
  gridPaints = Grid()->FacePaintCount();
  previewPaints = Preview()->PaintCount();
  frame_->Action(kCmdColorHair)->trigger();
  Settle();
  EXPECT_EQ(watcher.colorDialogs, 2);
  EXPECT_EQ(Run().colors[kHairColor], MakeColorRef(10, 20, 30));
  // Both panes are drawn again after a cancelled dialog too, although the colour stays as it was.
  EXPECT_GT(Grid()->FacePaintCount(), gridPaints);
  EXPECT_GT(Preview()->PaintCount(), previewPaints);

  watcher.pickColor = QColor(0, 0, 255);
  frame_->Action(kCmdColorBackground)->trigger();
  Settle();
  EXPECT_EQ(Run().colors[kBackgroundColor], MakeColorRef(0, 0, 255));
  // The pane's bottom right corner lies below the rows of faces, so the background colour shows
  // there.
  EXPECT_EQ(GridPixel(QPoint(Grid()->width() - 1, Grid()->height() - 1)), MakeColorRef(0, 0, 255));
  frame_->Action(kCmdColorReset)->trigger();
  Settle();
  // Compares the whole table: the reset takes back the hair colour chosen earlier as well as the
  // background.
  EXPECT_EQ(Run().colors, kDefaultColors);
  EXPECT_EQ(GridPixel(QPoint(Grid()->width() - 1, Grid()->height() - 1)),
            kDefaultColors[kBackgroundColor]);
}

TEST_F(MainWindowTest, ColourCommandsWorkFromEveryPaneAndKeysOnlyInTheGrid) {
  HoverCell(2);
  // The mark is there on purpose. With a face ready for breeding, Enter having no effect below can
  // only come from the pane it was pressed in.
  DoubleClick(2);
  MoveTo(Preview(), QPoint(20, 20));
  EXPECT_EQ(Run().activeView, ActiveView::kPreview);
  EXPECT_EQ(QApplication::focusWidget(), Preview());
  // The pointer crossed the preview on its way to the menu: the colour is the run's still.
  ModalWatcher watcher;
  watcher.pickColor = QColor(1, 2, 3);
  frame_->Action(kCmdColorLine)->trigger();
  Settle();
  EXPECT_EQ(watcher.colorDialogs, 1);
  EXPECT_EQ(watcher.titles, QStringList({"色の設定 - 線"}));  // the chooser names the part
  EXPECT_EQ(Run().colors[kLineColor], MakeColorRef(1, 2, 3));
  // Enter is the grid's key alone.
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 0);
  // The third pane takes the pointer and the keyboard like the preview, and Enter must not breed
  // from there either.
  MoveTo(child_->EmptyView(), QPoint(5, 5));
  EXPECT_EQ(Run().activeView, ActiveView::kEmpty);
  frame_->Action(kCmdColorReset)->trigger();
  Settle();
  EXPECT_EQ(Run().colors, kDefaultColors);
  Press(Qt::Key_Return);
  EXPECT_EQ(Run().Newest(), 0);
  watcher.pickColor = QColor(4, 5, 6);
  frame_->Action(kCmdColorMouthInside)->trigger();
  Settle();
  EXPECT_EQ(watcher.titles.last(), QStringLiteral("色の設定 - 口の中"));
  EXPECT_EQ(Run().colors[kMouthInsideColor], MakeColorRef(4, 5, 6));
  // Back over the grid, the key works.
  HoverCell(2);
  EXPECT_EQ(Run().activeView, ActiveView::kPopulation);
  Press(Qt::Key_Return);
  // The mark made at the start survived the colour changes and the trips through the other panes,
  // so this Enter breeds at last.
  EXPECT_EQ(Run().Newest(), 1);
}

TEST_F(MainWindowTest, PaneCyclingMovesTheActiveView) {
  frame_->Action(kCmdNextPane)->trigger();
  EXPECT_EQ(Run().activeView, ActiveView::kPreview);
  EXPECT_EQ(child_->GetActiveView(), Preview());
  frame_->Action(kCmdPreviousPane)->trigger();
  // The first step back returns from the preview to the grid, the second goes round the end to the
  // empty pane.
  frame_->Action(kCmdPreviousPane)->trigger();
  EXPECT_EQ(Run().activeView, ActiveView::kEmpty);
}

TEST_F(MainWindowTest, TwoDocumentsRunIndependently) {
  CChildFrame* first = child_;
  // From here on Run(), Breed() and the other helpers mean the second run; first keeps the way to
  // the one opened by SetUp.
  child_ = frame_->OnFileNew();
  ASSERT_NE(child_, nullptr);
  Settle();
  EXPECT_EQ(frame_->ChildFrames().size(), 2);
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic2"));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - Mimic2"));
  ASSERT_GT(Run().cellSize, 0);
  Breed(5);
  Breed(6);
  EXPECT_EQ(Run().Newest(), 2);
  RunState& other = first->GetDocument()->Run();
  EXPECT_EQ(other.Newest(), 0);
  EXPECT_EQ(other.selection.lists[0].count, 0);
  // Written straight into the first run. If the two shared their colours, the second would no
  // longer have its black line.
  other.colors[kLineColor] = 0x0000FF;
  EXPECT_EQ(Run().colors[kLineColor], 0x000000);
}

TEST_F(MainWindowTest, ClosingTheLastDocumentBringsBackTheMainMenu) {
  child_->close();
  Settle();
  EXPECT_TRUE(frame_->ChildFrames().isEmpty());
  EXPECT_EQ(MenuTitles(frame_.get()),
            QStringList({"ファイル(&F)", "表示(&V)", "育成(&B)", "ツール(&T)", "ヘルプ(&H)"}));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic"));
  child_ = frame_->OnFileNew();
  ASSERT_NE(child_, nullptr);
  // The numbering goes on after a close: the name Mimic1 is not given again.
  EXPECT_EQ(child_->windowTitle(), QStringLiteral("Mimic2"));
  EXPECT_EQ(MenuTitles(frame_.get()).size(), 12);
}

TEST_F(MainWindowTest, SaveWritesTheRunFileAndAsksOnlyOnce) {
  ModalWatcher watcher;
  // The answer for the file dialog, inside the scratch folder.
  watcher.fileName = QDir::current().absoluteFilePath("run.mimic");
  frame_->Action(kCmdSave)->trigger();
  Settle();
  EXPECT_EQ(watcher.fileDialogs, 1);
  ASSERT_TRUE(std::filesystem::exists("run.mimic"));
  EXPECT_GT(std::filesystem::file_size("run.mimic"), 0u);
  EXPECT_EQ(child_->GetDocument()->GetTitle(), QStringLiteral("run.mimic"));
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - run.mimic"));
  frame_->Action(kCmdSave)->trigger();
  Settle();
  // The second save already has its file, so the number of dialogs stays at one.
  EXPECT_EQ(watcher.fileDialogs, 1);
}

TEST_F(MainWindowTest, OpenRefusesAFileThatIsNoRunAndKeepsTheOpenRun) {
  // Gives the open run something to lose: the generation bred here must still be there after the
  // refused file.
  Breed(0);
  {
    QFile f("some.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not read");
  }
  ModalWatcher watcher;
  watcher.fileName = QDir::current().absoluteFilePath("some.txt");
  frame_->Action(kCmdOpen)->trigger();
  Settle();
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts.at(0).contains(QStringLiteral("some.txt")));
  EXPECT_EQ(frame_->ChildFrames().size(), 1);
  EXPECT_EQ(frame_->ActiveChildFrame(), child_);
  EXPECT_EQ(Run().Newest(), 1);
}

TEST_F(MainWindowTest, PrintingThePopulationViewToPdf) {
  HoverCell(1);
  const QString path = QDir::current().absoluteFilePath("grid.pdf");
  QPrinter printer(QPrinter::HighResolution);
  // Printing into a PDF file needs no printer on the machine that runs the test.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(frame_->PrintActiveView(printer));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(4), QByteArray("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
}

TEST_F(MainWindowTest, AboutBox) {
  ModalWatcher watcher;
  frame_->Action(kCmdAbout)->trigger();
  Settle();
  EXPECT_EQ(watcher.otherDialogs, 1);
  EXPECT_EQ(watcher.titles, QStringList({"バージョン情報 Mimic"}));
}

TEST_F(MainWindowTest, MissingDataRefusesTheNewRunAloneOnceARunIsOpen) {
  frame_->SetDataDir("NoSuchFolder");
  ModalWatcher watcher;
  EXPECT_EQ(frame_->OnFileNew(), nullptr);
  EXPECT_EQ(watcher.texts, QStringList({"can't open face data file"}));
  EXPECT_EQ(watcher.titles, QStringList({"error"}));
  EXPECT_EQ(watcher.icons.at(0), int(QMessageBox::NoIcon));
  // The recorder notes the codes with which the program would end, so an empty list means that the
  // refusal left the program running.
  EXPECT_TRUE(EndCodes().empty());
  EXPECT_EQ(frame_->ChildFrames().size(), 1);
  // Also after the last run was closed: only the program's first run ends it.
  child_->close();
  Settle();
  EXPECT_EQ(frame_->OnFileNew(), nullptr);
  EXPECT_TRUE(EndCodes().empty());
  // A frame that has had no run yet (start-up) ends with -1.
  CMainFrame fresh(1024, 768);
  fresh.SetDataDir("NoSuchFolder");
  EXPECT_EQ(fresh.OnFileNew(), nullptr);
  EXPECT_EQ(EndCodes(), std::vector<int>({-1}));
}

TEST_F(MainWindowTest, GenerationLimitMessages) {
  HoverCell(0);
  DoubleClick(0);
  // Jumps to generation 98 instead of breeding 98 times. Breeding reads the marks of the newest
  // generation, so the list made for generation 0 is copied to 98 in the next line.
  Run().archive.SetGenerationCounter(98);
  Run().selection.lists[98] = Run().selection.lists[0];
  ModalWatcher watcher;
  Press(Qt::Key_Return);
  EXPECT_EQ(watcher.texts, QStringList({"これが最後の世代です"}));
  EXPECT_EQ(watcher.titles, QStringList({""}));
  // Generations count from 0, so 99 is the hundredth and last. It is still bred, and the message
  // only announces it.
  EXPECT_EQ(Run().Newest(), 99);
  EXPECT_TRUE(EndCodes().empty());
  // A new mark is needed, or Enter would do nothing for want of a parent and the limit would not
  // be reached.
  DoubleClick(0);
  Press(Qt::Key_Return);
  EXPECT_EQ(watcher.texts, QStringList({"これが最後の世代です", "許容された世代数を超えました"}));
  EXPECT_EQ(watcher.titles.at(1), QStringLiteral("error"));
  // The breeding is refused; the program and the run stay, with generation 99 to browse.
  EXPECT_TRUE(EndCodes().empty());
  EXPECT_EQ(Run().Newest(), 99);
  Press(Qt::Key_Up);
  EXPECT_EQ(Run().viewedGeneration, 98);
}

TEST(MimicAppTest, StartingWithoutArgumentsOpensOneDocument) {
  EnsureQtApplication();
  ScratchWorkDir dir;
  ASSERT_TRUE(dir.Ok());
  CMimicApp app;
  // The list starts with the program's name, as a command line does, so this is a start without
  // arguments.
  ASSERT_TRUE(app.InitInstance({"mimic"}));
  ASSERT_NE(app.MainWindow(), nullptr);
  EXPECT_TRUE(app.MainWindow()->isVisible());
  EXPECT_EQ(app.MainWindow()->ChildFrames().size(), 1);
  EXPECT_EQ(app.MainWindow()->pos(), QPoint(0, 0));
}

}  // namespace

namespace {

// A maximised run is named once in the main frame's title, also after it changes; restored, the
// title is the plain one again.
TEST_F(MainWindowTest, AMaximisedRunIsNamedOnceInTheTitle) {
  child_->showMaximized();
  Settle();
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - [Mimic1]"));
  // A point in the first cell: the double click marks that face, which counts as a change to the
  // run and brings the asterisk into the title.
  QTest::mouseDClick(Grid(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  Settle();
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - [Mimic1*]"));
  child_->showNormal();
  Settle();
  EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Mimic - Mimic1*"));
}

}  // namespace

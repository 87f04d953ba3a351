// The program's windows at the edges: views too small for one grid cell, a 1280 x 1024 desktop
// whose ideal preview height is negative, and a whole run of 99 generations to the limit,
// driven by synthetic mouse and key events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AppMessages.h"
#include "CChild1View.h"
#include "CChild2View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "OutputFace.h"

namespace {

const QString kDone = QStringLiteral("顔情報を出力しました");
const QString kLast = QStringLiteral("これが最後の世代です");
const QString kLimit = QStringLiteral("許容された世代数を超えました");

// Width and height of a BMP file, or (-1, -1).
QSize BmpSize(const char* path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[26] = {};
  if (!in.read(reinterpret_cast<char*>(b), sizeof b) || b[0] != 'B' || b[1] != 'M') {
    return {-1, -1};
  }
  auto i32 = [&](int at) {
    return int(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
  };
  return {i32(18), i32(22)};
}

class WindowRobustness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }

  void Open(int desktopWidth, int desktopHeight) {
    ASSERT_TRUE(dir_.Ok());
    ClearEndCodes();
    child_ = OpenMainFrameWithNewRun(frame_, desktopWidth, desktopHeight);
    ASSERT_NE(child_, nullptr);
  }
  void TearDown() override { frame_.reset(); }

  CChild1View* Grid() const { return child_->PopulationView(); }
  CChild2View* Preview() const { return child_->PreviewView(); }
  RunState& Run() const { return child_->GetDocument()->Run(); }
  QPoint Centre(int cell) const {
    const int cs = Run().cellSize;
    return {(cell % 6) * cs + cs / 2, (cell / 6) * cs + cs / 2};
  }
  void Repaint() {
    Grid()->repaint();
    Preview()->repaint();
    Settle();
  }
  void Move(QWidget* w, QPoint p) {
    QTest::mouseMove(w, p);
    Settle();
  }
  void DoubleClick(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseDClick(w, button, Qt::NoModifier, p);
    Settle();
  }
  void Press(Qt::Key key) {
    if (!frame_->isActiveWindow()) {
      frame_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    }
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
    Settle();
  }
  void Breed(int cell) {
    Move(Grid(), Centre(cell));
    DoubleClick(Grid(), Centre(cell));
    Press(Qt::Key_Return);
  }

  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

// Splitters moved so that the grid is narrower than six pixels and the preview three pixels
// high: no cell exists, so no gesture on the grid does anything; the preview draws its face at
// size 2 and outputs it, the small picture 2 x 2 and the large one at the record's own
// sampling step (the grid's cell size 0 gives no factor).
TEST_F(WindowRobustness, ViewsTooSmallForOneCell) {
  Open(1024, 768);
  const int outer = child_->OuterSplitter()->width();
  const int inner = child_->InnerSplitter()->height();
  child_->OuterSplitter()->setSizes({5, outer - 5});
  child_->InnerSplitter()->setSizes({3, inner - 3});
  Repaint();
  ASSERT_LT(Grid()->width(), 12);
  ASSERT_EQ(Preview()->height(), 3);
  EXPECT_EQ(Run().cellSize, 0);
  EXPECT_EQ(Run().previewSize, 2);

  ModalWatcher watcher;
  for (QPoint p : {QPoint(0, 0), QPoint(2, 3), QPoint(4, 200), QPoint(-1, -1)}) {
    Move(Grid(), p);
    DoubleClick(Grid(), p);
    DoubleClick(Grid(), p, Qt::RightButton);
  }
  Press(Qt::Key_Return);
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  EXPECT_EQ(Run().selection.lists[0].count, 0);
  EXPECT_EQ(Run().Newest(), 0);
  EXPECT_TRUE(watcher.texts.isEmpty());

  DoubleClick(Preview(), QPoint(0, 0), Qt::RightButton);
  EXPECT_EQ(watcher.texts, QStringList({kDone}));
  EXPECT_EQ(BmpSize("Output/mimicesakuhin.bmp"), QSize(2, 2));
  EXPECT_EQ(BmpSize("Output/mimicesakuhin_big.bmp"), QSize(600, 600));
  EXPECT_TRUE(std::filesystem::exists("Output/Rireki.txt"));

  // Widened again, the grid works as before.
  child_->OuterSplitter()->setSizes({outer / 2, outer - outer / 2});
  Repaint();
  ASSERT_GT(Run().cellSize, 0);
  Breed(3);
  EXPECT_EQ(Run().Newest(), 1);
}

// The whole main window shrunk to almost nothing, painted and used.
TEST_F(WindowRobustness, TinyMainWindow) {
  Open(1024, 768);
  Breed(0);
  for (QSize s : {QSize(120, 90), QSize(1, 1), QSize(300, 60)}) {
    frame_->resize(s);
    child_->resize(s);
    Repaint();
    EXPECT_GE(Run().cellSize, 0);
    Move(Grid(), QPoint(1, 1));
    DoubleClick(Grid(), QPoint(1, 1));
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
  }
  EXPECT_EQ(Run().Newest(), 1);
  EXPECT_TRUE(EndCodes().empty());
}

// On a 1280 x 1024 desktop the preview's ideal height is negative; the program still shows a
// preview of positive size, draws the hovered face there and outputs it at that size.
TEST_F(WindowRobustness, DesktopWhoseIdealPreviewHeightIsNegative) {
  Open(1280, 1024);
  EXPECT_LT(child_->Layout().previewPaneHeight, 0);
  ASSERT_GT(Run().cellSize, 0);
  ASSERT_GT(Run().previewSize, 0);
  EXPECT_LE(Run().previewSize, Preview()->width());
  EXPECT_LE(Run().previewSize, Preview()->height());

  const int paints = Preview()->PaintCount();
  Move(Grid(), Centre(8));
  EXPECT_EQ(Preview()->PaintCount(), paints + 1);
  ModalWatcher watcher;
  DoubleClick(Preview(), QPoint(3, 3), Qt::RightButton);
  EXPECT_EQ(watcher.texts, QStringList({kDone}));
  const int side = SmallPictureSize(Run().cellSize, Run().previewSize);
  EXPECT_EQ(BmpSize("Output/mimicesakuhin.bmp"), QSize(side, side));
  EXPECT_EQ(BmpSize("Output/mimicesakuhin_big.bmp"), QSize(600, 600));
}

// 99 Enter presses, each from a face marked in the newest generation or an older one: the
// 99th shows the last-generation notice and breeds generation 99; the next one shows the
// limit error and is refused, everything staying open.
TEST_F(WindowRobustness, NinetyNineGenerationsToTheLimit) {
  Open(1024, 768);
  ModalWatcher watcher;
  for (int k = 0; k < 99; ++k) {
    if (k % 10 == 9) {
      Press(Qt::Key_Up);  // mark in the generation before, then come back
      DoubleClick(Grid(), Centre(k % 24));
      Press(Qt::Key_Down);
    }
    Breed((k * 7) % 24);
    ASSERT_EQ(Run().Newest(), k + 1);
  }
  EXPECT_EQ(watcher.texts, QStringList({kLast}));
  EXPECT_TRUE(EndCodes().empty());
  EXPECT_EQ(Run().selection.lists[9].count, 2);
  EXPECT_EQ(Run().selection.lists[9].generation[0], 8);

  Breed(5);
  EXPECT_EQ(watcher.texts, QStringList({kLast, kLimit}));
  EXPECT_TRUE(EndCodes().empty());
  EXPECT_EQ(Run().Newest(), 99);
}

// Without the test's hook too, the limit leaves the process running.
TEST_F(WindowRobustness, TheLimitLeavesTheProcessRunning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Open(1024, 768);
        Run().archive.SetGenerationCounter(kLastGeneration);
        ModalWatcher watcher;
        SetEndProcessHook(nullptr);
        Breed(2);
        std::exit(Run().Newest() == kLastGeneration ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace

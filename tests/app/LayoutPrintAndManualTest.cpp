// The window's fit to small desktops (the preview at least a grid cell, the frame with its
// decorations on the desktop, scroll bars instead of hidden panes, status panes side by side),
// printing and its preview, and the manual F1 shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "CChild1View.h"
#include "CChild2View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "Language.h"
#include "ManualWindow.h"
#include "Resource.h"
#include "ViewPrinting.h"
#include "WindowFit.h"

namespace {

class LayoutPrintAndManualTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }
  void SetUp() override { ASSERT_TRUE(dir_.Ok()); }
  void TearDown() override { frame_.reset(); }

  void Open(int width, int height) {
    child_ = OpenMainFrameWithNewRun(frame_, width, height);
    ASSERT_NE(child_, nullptr);
    QTest::qWait(450);  // the frame's second fit, once the decorations are known
    Settle();
  }
  RunState& Run() const { return child_->GetDocument()->Run(); }

  // What every desktop size must give.
  void ExpectEveryPaneReachable(int width, int height) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    // The frame with its decorations is on the desktop.
    EXPECT_TRUE(QRect(0, 0, width, height).contains(frame_->frameGeometry()))
        << frame_->frameGeometry().width() << " x " << frame_->frameGeometry().height();
    // The run's frame is inside the MDI area.
    const QSize area = frame_->MdiArea()->viewport()->size();
    EXPECT_LE(child_->width(), area.width());
    EXPECT_LE(child_->height(), area.height());
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(child_->geometry()));
    // The preview is square and at least as large as a grid cell.
    const CChild2View* preview = child_->PreviewView();
    const int cell = Run().cellSize;
    EXPECT_GT(cell, 0);
    EXPECT_GE(preview->width(), cell);
    EXPECT_GE(preview->height(), cell);
    EXPECT_LE(std::abs(preview->width() - preview->height()), 2);
    // The grid's six cells fit its pane.
    EXPECT_GE(child_->PopulationView()->width(), 6 * cell);
    EXPECT_GE(child_->PopulationView()->height(), 4 * cell);
  }

  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

TEST_F(LayoutPrintAndManualTest, A1024x768Desktop) {
  Open(1024, 768);
  // The formulas' sizes stay the run's ideal sizes...
  EXPECT_EQ(child_->Layout().childWidth, 1016);
  EXPECT_EQ(child_->Layout().gridPaneWidth, 926);
  EXPECT_EQ(child_->Layout().previewPaneHeight, 90);
  EXPECT_EQ(child_->size(), QSize(1016, 648));
  // ... which the splitters fit: the grid gives up a column's worth for a preview larger than
  // one of its cells.
  const int grid = child_->OuterSplitter()->sizes().at(0);
  EXPECT_EQ(grid, 6 * Run().cellSize);
  EXPECT_EQ(Run().cellSize, 142);
  // The preview takes its column (less the inner splitter's frame), a square.
  EXPECT_GE(child_->PreviewView()->width(), child_->OuterSplitter()->sizes().at(1) - 4);
  EXPECT_GE(child_->PreviewView()->width(), 150);
  ExpectEveryPaneReachable(1024, 768);
  EXPECT_EQ(frame_->GenerationPane()->width(), 450);
}

TEST_F(LayoutPrintAndManualTest, An800x600DesktopAndANarrowWindow) {
  Open(800, 600);
  ExpectEveryPaneReachable(800, 600);
  EXPECT_GE(child_->PreviewView()->width(), 110);

  // Shrunk to 500 pixels, the run is scrolled into view and the status panes share the bar.
  frame_->resize(500, 400);
  Settle();
  EXPECT_EQ(frame_->width(), 500);
  QScrollBar* bar = frame_->MdiArea()->horizontalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->maximum(), 0);
  QList<QRect> panes;
  for (QLabel* label : frame_->statusBar()->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->width() == 0) continue;
    const QRect r(label->mapTo(frame_->statusBar(), QPoint(0, 0)), label->size());
    EXPECT_LE(r.right(), frame_->statusBar()->width()) << label->text().toStdString();
    for (const QRect& other : panes) {
      EXPECT_FALSE(r.intersects(other)) << label->text().toStdString();
    }
    panes << r;
  }
  // Every pane but the message pane keeps room for its text; pane 1 gives up the most.
  EXPECT_GE(panes.size(), 5);
  EXPECT_LT(frame_->GenerationPane()->width(), 450);
}

TEST(WindowFit, GridPreviewAndFrameSizes) {
  // The grid pane narrowed until the column beside it holds a cell: at 1024 x 768 (1008
  // pixels for both panes, 616 high) cells of 144 and a 144-pixel preview column.
  EXPECT_EQ(GridPaneWidth(926, 1008, 616), 864);
  EXPECT_EQ(GridPaneWidth(864, 1008, 616), 864);  // fits already
  // A tall pane: no wider than six cells at its height.
  EXPECT_EQ(GridPaneWidth(1000, 1260, 600), 900);
  EXPECT_EQ(GridPaneWidth(10, 0, 600), 0);
  EXPECT_EQ(PreviewRowHeight(156, 600), 156);
  EXPECT_EQ(PreviewRowHeight(700, 600), 480);  // the pane below keeps a fifth
  EXPECT_EQ(FitWindowSize(QSize(1024, 740), QSize(2, 25), QSize(1024, 768)), QSize(1022, 740));
  EXPECT_EQ(FitWindowSize(QSize(1024, 740), QSize(2, 40), QSize(1024, 768)), QSize(1022, 728));
  EXPECT_EQ(FitWindowSize(QSize(600, 400), QSize(2, 25), QSize(1024, 768)), QSize(600, 400));
}

TEST(ViewPrinting, TheDrawingIsAsWideAsThePageAndCentred) {
  const QRect portrait(0, 0, 1000, 1400);
  // The grid (wider than tall) spans the page's width, centred from top to bottom.
  EXPECT_EQ(PrintedArea(800, 400, portrait), QRectF(0, 450, 1000, 500));
  // A square preview on a landscape page: as high as the page, centred across it.
  EXPECT_EQ(PrintedArea(200, 200, QRect(0, 0, 1400, 1000)), QRectF(200, 0, 1000, 1000));
  EXPECT_EQ(PrintedArea(0, 10, portrait), QRectF(portrait));
}

// A splitter bar dragged stays where it was left for the runs opened later on a screen of the
// same size, and only there.
TEST_F(LayoutPrintAndManualTest, SplitterBarsAreRememberedPerScreenSize) {
  QSettings().remove(QString::fromUtf8(kSplitterSetting));
  Open(1280, 1024);
  CViewExSplitWnd* outer = child_->OuterSplitter();
  const int ideal = outer->sizes().first();
  const int total = outer->sizes().first() + outer->sizes().last();
  outer->setSizes({ideal - 120, total - ideal + 120});
  emit outer->splitterMoved(ideal - 120, 1);  // as a drag of the bar ends
  Open(1280, 1024);
  EXPECT_EQ(child_->OuterSplitter()->sizes().first(), ideal - 120);
  Open(1024, 768);
  EXPECT_NE(child_->OuterSplitter()->sizes().first(), ideal - 120);
  ExpectEveryPaneReachable(1024, 768);
  QSettings().remove(QString::fromUtf8(kSplitterSetting));
}

TEST_F(LayoutPrintAndManualTest, PrintPreviewAndPrintDialogs) {
  Open(1024, 768);
  ModalWatcher watcher;
  frame_->Action(kCmdPrintPreview)->trigger();
  Settle();
  EXPECT_EQ(watcher.otherDialogs, 1);
  EXPECT_EQ(watcher.previewPages, 1);
  EXPECT_EQ(watcher.titles, QStringList({"印刷プレビュー"}));
  // Print asks in the print dialog, printer or not (without one it prints into a PDF file).
  frame_->Action(kCmdPrint)->trigger();
  Settle();
  EXPECT_EQ(watcher.otherDialogs, 2);
  EXPECT_EQ(watcher.fileDialogs, 0);
  EXPECT_EQ(watcher.titles.last(), QStringLiteral("印刷"));
  // Neither applies without a run.
  child_->close();
  Settle();
  EXPECT_FALSE(frame_->Action(kCmdPrintPreview)->isEnabled());
  EXPECT_FALSE(frame_->Action(kCmdPrint)->isEnabled());
}

TEST_F(LayoutPrintAndManualTest, F1ShowsTheManual) {
  Open(1024, 768);
  EXPECT_TRUE(frame_->Action(kCmdHelpManual)->shortcuts().contains(QKeySequence(Qt::Key_F1)));
  QMenu* help = frame_->menuBar()->actions().last()->menu();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->actions().contains(frame_->Action(kCmdHelpManual)));
  // The manual the build made, as the program in the build tree finds it beside itself.
  frame_->SetManualCandidates(
      ManualCandidates(QStringLiteral("/nowhere/bin/mimic"), QStringLiteral(MIMIC_BUILT_MANUAL)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  Settle();
  QPointer<QTextBrowser> manual = frame_->findChild<QTextBrowser*>(QStringLiteral("manual"));
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(manual->isVisible());
  EXPECT_EQ(manual->windowTitle(), QStringLiteral("Mimic マニュアル"));
  // In the program's language, inside the screen, closed by Escape.
  EXPECT_TRUE(manual->toPlainText().contains(QStringLiteral("似顔絵を育てる")));
  const QRect screen = manual->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(manual->geometry()))
      << manual->geometry().width() << "x" << manual->geometry().height();
  QTest::keyClick(manual, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(manual.isNull() || !manual->isVisible());
  // In English the English page, and Ctrl+W closes it as it closes a run.
  ASSERT_TRUE(InstallTranslations(UiLanguage::kEnglish));
  frame_->Action(kCmdHelpManual)->trigger();
  Settle();
  manual = frame_->findChild<QTextBrowser*>(QStringLiteral("manual"));
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(manual->toPlainText().contains(QStringLiteral("Breeding a portrait")));
  QTest::keyClick(manual, Qt::Key_W, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(manual.isNull() || !manual->isVisible());
  RemoveTranslations();

  // Not found: a message says where it was looked for.
  ModalWatcher watcher;
  frame_->SetManualCandidates({QStringLiteral("/nowhere/index.html")});
  frame_->Action(kCmdHelpManual)->trigger();
  Settle();
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts.at(0).contains(QStringLiteral("/nowhere/index.html")));
}

TEST(ManualWindow, FoundInstalledAndInTheBuildTree) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString prefix = root.path();
  auto make = [](const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
  };
  // Installed: <prefix>/bin/mimic reads <prefix>/share/mimic/manual.
  ASSERT_TRUE(make(prefix + "/usr/share/mimic/manual/index.html"));
  EXPECT_EQ(FindManual(ManualCandidates(prefix + "/usr/bin/mimic", QString())),
            prefix + "/usr/share/mimic/manual/index.html");
  // The build tree: build/app/mimic reads build/app/manual.
  ASSERT_TRUE(make(prefix + "/build/app/manual/index.html"));
  EXPECT_EQ(FindManual(ManualCandidates(prefix + "/build/app/mimic", QString())),
            prefix + "/build/app/manual/index.html");
  EXPECT_EQ(FindManual(ManualCandidates(prefix + "/elsewhere/mimic", prefix + "/build/app/manual")),
            prefix + "/build/app/manual/index.html");
  EXPECT_EQ(FindManual(ManualCandidates(prefix + "/elsewhere/mimic", QString())), QString());
}

}  // namespace

namespace {

// Tile gives each run a useful shape: two runs on a 1280 x 1024 desktop one above the other, the
// area shared without overlaps, each grid's cells larger than side by side would give them.
TEST_F(LayoutPrintAndManualTest, TileGivesEachRunLargeCells) {
  Open(1280, 1024);
  CChildFrame* second = frame_->OnFileNew();
  ASSERT_NE(second, nullptr);
  Settle();
  auto cellOf = [](CChildFrame* f) {
    f->PopulationView()->repaint();
    return f->GetDocument()->Run().cellSize;
  };
  frame_->MdiArea()->tileSubWindows();  // the MDI area's own tile, for comparison
  Settle();
  const int sideBySide = std::min(cellOf(child_), cellOf(second));
  frame_->Action(kCmdTile)->trigger();
  Settle();
  const QRect a = child_->geometry();
  const QRect b = second->geometry();
  EXPECT_FALSE(a.intersects(b));
  const QRect area(QPoint(0, 0), frame_->MdiArea()->viewport()->size());
  EXPECT_TRUE(area.contains(a) && area.contains(b));
  EXPECT_GE(a.width() + 4, area.width());  // one above the other, each as wide as the area
  EXPECT_GT(std::min(cellOf(child_), cellOf(second)), sideBySide);
}

}  // namespace

// Export As in the windows on the offscreen platform: the File menu's command and the face's
// context menu write the chosen face in the chosen format and size; the right double click
// still outputs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <cstring>
#include <filesystem>
#include <memory>

#include "CChild1View.h"
#include "CChild3View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CaricaturePanel.h"
#include "FamilyWindow.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "Pictures.h"
#include "Resource.h"

namespace {

std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::string();
  return file.readAll().toStdString();
}

class ExportAsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    child_ = OpenMainFrameWithNewRun(frame_, 1024, 768);
    ASSERT_NE(child_, nullptr);
    ASSERT_GT(Run().cellSize, 0);
  }
  void TearDown() override { frame_.reset(); }

  CChild1View* Grid() const { return child_->PopulationView(); }
  RunState& Run() const { return child_->GetDocument()->Run(); }
  QPoint Centre(int cell) const {
    const double ratio = Grid()->devicePixelRatioF();
    const int cs = Run().cellSize;
    return QPoint(int(((cell % 6) * cs + cs / 2) / ratio), int(((cell / 6) * cs + cs / 2) / ratio));
  }
  QString PathOf(const char* name) const {
    return QString::fromStdString(dir_.Path()) + QLatin1Char('/') + QLatin1String(name);
  }
  // What the command line's writers give for generation 0's face at position p.
  std::string Expected(int p, int side, const char* name) {
    const std::string path = dir_.Path() + "/expected-" + name;
    Individual copy = Run().archive.At(0, p);
    EXPECT_TRUE(WriteFaceFile(copy, side, LineWidthForSize(side), path.c_str()));
    return ReadAll(QString::fromStdString(path));
  }
  void RightClick(int cell) {
    QTest::mouseClick(Grid(), Qt::RightButton, Qt::NoModifier, Centre(cell));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Settle();
  }

  ScratchWorkDir dir_;
  std::unique_ptr<CMainFrame> frame_;
  CChildFrame* child_ = nullptr;
};

// The File menu's command takes the face the preview shows, in the working colours.
TEST_F(ExportAsTest, FileMenuWritesTheHoveredFaceAsSvgPdfAndJpeg) {
  QAction* command = frame_->Action(kCmdExportAs);
  ASSERT_NE(command, nullptr);
  QStringList fileMenu;
  for (QAction* a : frame_->menuBar()->actions().first()->menu()->actions()) fileMenu << a->text();
  EXPECT_TRUE(fileMenu.contains(command->text())) << fileMenu.join(", ").toStdString();

  QTest::mouseMove(Grid(), Centre(9));
  Settle();
  Run().SetColor(kHairColor, 0x3060C0);
  ModalWatcher watcher;
  watcher.fileName = PathOf("face.svg");
  watcher.exportSize = 240;
  command->trigger();
  ASSERT_EQ(watcher.fileDialogs, 1);
  EXPECT_EQ(watcher.titles, QStringList({"顔をファイルに書き出す"}));
  const std::string svg = ReadAll(watcher.fileName);
  EXPECT_EQ(svg, Expected(9, 240, "face.svg"));
  EXPECT_NE(svg.find("#C06030"), std::string::npos);  // the hair in the working colour
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), QSize(240, 240));

  // (The size is given each time: test processes running side by side share the remembered one.)
  watcher.fileName = PathOf("face.PDF");
  command->trigger();
  const std::string pdf = ReadAll(watcher.fileName);
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_NE(pdf.find("/MediaBox [0 0 240 240]"), std::string::npos);

  // Smooth edges (Export As offers them for pictures): the same face, partly covered edge
  // pixels where the exact picture has only whole ones.
  watcher.fileName = PathOf("smooth.png");
  watcher.exportSize = 100;
  watcher.exportSmooth = 1;
  command->trigger();
  const QImage smooth(watcher.fileName, "PNG");
  const QImage exact = QImage::fromData(QByteArray::fromStdString(Expected(9, 100, "face.png")));
  ASSERT_EQ(smooth.size(), exact.size());
  int differ = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) differ += smooth.pixel(x, y) != exact.pixel(x, y);
  }
  EXPECT_GT(differ, 50);
  EXPECT_LT(differ, 100 * 100 / 4);  // edges only
  watcher.exportSmooth = 0;

  watcher.fileName = PathOf("face.jpeg");
  watcher.exportSize = 100;
  command->trigger();
  QImage jpeg(watcher.fileName, "JPEG");
  ASSERT_FALSE(jpeg.isNull());
  EXPECT_EQ(jpeg.size(), QSize(100, 100));
  const QImage png = QImage::fromData(QByteArray::fromStdString(Expected(9, 100, "face.png")));
  ASSERT_EQ(png.size(), jpeg.size());
  int far = 0;  // JPEG blurs edges; the colours of the areas stay
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const QRgb a = jpeg.pixel(x, y);
      const QRgb b = png.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
              std::abs(qBlue(a) - qBlue(b)) >
          120) {
        ++far;
      }
    }
  }
  EXPECT_LT(far, 300);
  EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join("\n").toStdString();
}

TEST_F(ExportAsTest, NamesWithoutAnExtensionGetTheFormatsAndFailuresNameTheFile) {
  ModalWatcher watcher;
  watcher.fileName = PathOf("plain");
  frame_->Action(kCmdExportAs)->trigger();
  EXPECT_EQ(ReadAll(PathOf("plain.png")).substr(1, 3), "PNG");

  watcher.fileName = PathOf("no/such/folder/face.svg");
  frame_->Action(kCmdExportAs)->trigger();
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts.at(0).contains(watcher.fileName)) << watcher.texts.at(0).toStdString();

  // Cancelled: nothing written, nothing said.
  watcher.fileName.clear();
  frame_->Action(kCmdExportAs)->trigger();
  EXPECT_EQ(watcher.fileDialogs, 3);
  EXPECT_EQ(watcher.texts.size(), 1);
}

// A right single click opens the face's menu once the double-click time has passed; a right
// double click outputs as always and opens no menu.
TEST_F(ExportAsTest, ContextMenuExportsTheClickedFaceAndDoubleClicksStillOutput) {
  QTest::mouseMove(Grid(), Centre(2));  // the preview shows another face than the one clicked
  Settle();
  RightClick(14);
  QMenu* menu = Grid()->FaceMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 4);  // export, copy, family, locks
  ModalWatcher watcher;
  watcher.fileName = PathOf("clicked.bmp");
  watcher.exportSize = 64;
  menu->actions().first()->trigger();
  menu->hide();
  EXPECT_EQ(ReadAll(watcher.fileName), Expected(14, 64, "clicked.bmp"));
  EXPECT_EQ(Run().selection.lastOutput.position[0], 0);  // Export As is not the output command

  QTest::mouseDClick(Grid(), Qt::RightButton, Qt::NoModifier, Centre(5));
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  Settle();
  EXPECT_EQ(watcher.texts, QStringList({"顔情報を出力しました"}));
  EXPECT_EQ(Run().selection.lastOutput.position[0], 5);
  EXPECT_FALSE(menu->isVisible());
}

// The face menu's caricature tools: a feature locked to the clicked face reaches every child
// of the next Enter and is listed under the preview with a way to remove it; the family window
// shows the face's ancestors and a click on one browses to its generation.
TEST_F(ExportAsTest, FaceMenuLocksFeaturesAndOpensTheFamily) {
  RightClick(5);
  QMenu* locks = Grid()->FaceMenu()->actions().at(3)->menu();
  ASSERT_NE(locks, nullptr);
  ASSERT_EQ(locks->actions().size(), kFaceRegionCount);
  locks->actions().at(static_cast<int>(FaceRegion::kEyes))->trigger();
  Grid()->FaceMenu()->hide();
  ASSERT_TRUE(Run().locks.Locked(FaceRegion::kEyes));
  CaricaturePanel* panel = child_->EmptyView()->Panel();
  // Faces are named as the status bar counts generations and the run log numbers faces.
  EXPECT_EQ(panel->LockLines(), QStringList({"目: 0世代目の6番"}));

  QTest::mouseDClick(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(3));
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(Run().Newest(), 1);
  // A face's tool tip tells how it was made: generation 1 was bred from 0:3 alone.
  QHelpEvent help(QEvent::ToolTip, Centre(7), Grid()->mapToGlobal(Centre(7)));
  QApplication::sendEvent(Grid(), &help);
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("1世代目の8番: ")))
      << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("0世代目の4番")))
      << QToolTip::text().toStdString();
  const Point* eyes = Run().archive.At(0, 5).face.relative;
  for (int p = 0; p < kPopulationSize; ++p) {
    EXPECT_EQ(std::memcmp(Run().archive.At(1, p).face.relative, eyes, 28 * sizeof(Point)), 0)
        << "record 1:" << p;
  }

  const QList<QToolButton*> removers = panel->findChildren<QToolButton*>();
  ASSERT_EQ(removers.size(), 1);
  removers.first()->click();
  Settle();
  EXPECT_FALSE(Run().locks.Any());
  EXPECT_TRUE(panel->LockLines().isEmpty());

  RightClick(7);
  Grid()->FaceMenu()->actions().at(2)->trigger();
  Grid()->FaceMenu()->hide();
  Settle();
  FamilyTreeView* tree = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* found = w->findChild<FamilyTreeView*>()) tree = found;
  }
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->window()->windowTitle().contains(QStringLiteral("1世代目の8番")));
  // The face, the marked face it was bred from (0:3) and the one its eyes were locked to (0:5),
  // nothing else.
  EXPECT_EQ(tree->MemberCount(), 3);
  const QRect parent = tree->FaceRect({0, 3});
  const QRect eyesFrom = tree->FaceRect({0, 5});
  ASSERT_FALSE(parent.isEmpty());
  ASSERT_FALSE(eyesFrom.isEmpty());
  // Rows are centred: the face above the middle of its ancestors' row.
  EXPECT_NEAR((parent.center().x() + eyesFrom.center().x()) / 2.0,
              tree->FaceRect({1, 7}).center().x(), 1.0);
  EXPECT_EQ(tree->Selected().position, 7);  // the window's own face is framed first
  QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, parent.center());
  Settle();
  // The click browses to the face's generation and selects the face itself: framed in the
  // tree, the grid's focus cell, shown in the preview.
  EXPECT_EQ(Run().viewedGeneration, 0);
  EXPECT_EQ(tree->Selected().generation, 0);
  EXPECT_EQ(tree->Selected().position, 3);
  EXPECT_EQ(Run().focusCell, 3);
  EXPECT_EQ(Run().PreviewTarget().generation, 0);
  EXPECT_EQ(Run().PreviewTarget().position, 3);
  tree->window()->close();
  Settle();

  // From the keyboard: the Menu key and Shift+F10 open the menu of the focus cell's face.
  // The lock submenu is the menu's fourth entry; its entries follow the regions.
  auto tickNoseLock = [this] {
    Grid()->FaceMenu()->actions().at(3)->menu()->actions().at(int(FaceRegion::kNose))->trigger();
  };
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_Home);
  QTest::keyClick(Grid(), Qt::Key_Right);
  QTest::keyClick(Grid(), Qt::Key_Right);
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    QTest::keyClick(Grid(), key, modifiers);
    Settle();
    ASSERT_TRUE(Grid()->FaceMenu()->isVisible()) << key;
    tickNoseLock();
    Grid()->FaceMenu()->hide();
    Settle();
  }
  // Locked to face 0:2 by the first key and unlocked by the second, as ticking it twice does.
  EXPECT_FALSE(Run().locks.Locked(FaceRegion::kNose));
  QTest::keyClick(Grid(), Qt::Key_Menu);
  Settle();
  tickNoseLock();
  Grid()->FaceMenu()->hide();
  ASSERT_TRUE(Run().locks.Locked(FaceRegion::kNose));
  EXPECT_EQ(Run().locks.from[static_cast<int>(FaceRegion::kNose)].generation, 0);
  EXPECT_EQ(Run().locks.from[static_cast<int>(FaceRegion::kNose)].position, 2);
}

// A lock that would break an ordering test spanning regions leaves those groups as bred, and
// the status bar says so after the Enter.
TEST_F(ExportAsTest, ALockKeptFromBreakingAFaceIsToldInTheStatusBar) {
  Run().archive.At(0, 2).face.relative[65].y = -1000;  // a lip top far above the philtrum
  child_->GetDocument()->ToggleLock(FaceRegion::kMouth, {0, 2});
  QTest::mouseDClick(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(3));
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(Run().Newest(), 1);
  EXPECT_GT(Run().lastLock.groupsKept, 0);
  EXPECT_TRUE(
      frame_->statusBar()->currentMessage().contains(QString::number(Run().lastLock.groupsKept)))
      << frame_->statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(frame_->statusBar()->currentMessage().contains(QStringLiteral("固定した特徴")));
}

}  // namespace

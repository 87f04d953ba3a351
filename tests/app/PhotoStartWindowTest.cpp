// File > New Run from Photo... in the window: the entry after New, the model loaded and the
// photo read off the window's thread, the run's window with the photo's reference pane beside
// the preview and its overlays, the photo's colours offered, a refused photo said in a box.
// One process for every case: the landmark model loads once (half a second).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <cstdlib>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "FixtureData.h"
#include "GuiTestSupport.h"
#include "PhotoReferencePane.h"
#include "PhotoRunStarter.h"
#include "Resource.h"
#include "RunState.h"
#include "TestFiles.h"

namespace {

class PhotoStartWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    InstallEndProcessRecorder();
  }
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    ASSERT_NE(OpenMainFrameWithNewRun(main_, 1280, 1024), nullptr);
  }
  void TearDown() override { main_.reset(); }
  // Starts from the photo and waits for the run's window (or the refusal).
  bool StartAndWait(const QString& path) {
    QSignalSpy finished(main_->PhotoStarter(), &PhotoRunStarter::Finished);
    main_->PhotoStarter()->Start(path);
    EXPECT_TRUE(main_->PhotoStarter()->Busy());
    if (!finished.wait(30000)) return false;
    Settle();
    return finished.first().first().toBool();
  }
  ScratchWorkDir dir_;  // the starting faces' Data/ and the current directory
  std::unique_ptr<CMainFrame> main_;
};

TEST_F(PhotoStartWindow, TheFileMenuOffersItAfterNew) {
  QAction* newAction = main_->Action(kCmdNew);
  ASSERT_NE(newAction, nullptr);
  int menus = 0;
  for (QObject* owner : newAction->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(owner);
    if (menu == nullptr) continue;
    ++menus;
    const QList<QAction*> entries = menu->actions();
    const int at = static_cast<int>(entries.indexOf(newAction));
    ASSERT_LT(at + 1, entries.size());
    EXPECT_EQ(entries[at + 1]->text(), QString::fromUtf8("写真から新規作成(&W)..."));
  }
  EXPECT_EQ(menus, 2);  // with and without a run open
}

TEST_F(PhotoStartWindow, APhotoStartsARunWithItsReferencePane) {
  ModalWatcher watcher;
  // Pictures for the docs are taken with the real starting faces' hair.
  if (std::getenv("MIMIC_SCREENSHOT_DIR") != nullptr) main_->SetDataDir(MIMIC_SOURCE_DIR "/Data");
  const int before = static_cast<int>(main_->findChildren<CChildFrame*>().size());
  ASSERT_TRUE(StartAndWait(QStringLiteral(MIMIC_TEST_DATA "/photo/astronaut.png")));
  EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join('\n').toStdString();
  const QList<CChildFrame*> frames = main_->findChildren<CChildFrame*>();
  ASSERT_EQ(frames.size(), before + 1);
  CChildFrame* frame = nullptr;
  for (CChildFrame* f : frames) {
    if (f->GetDocument()->Run().photoName == "astronaut.png") frame = f;
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->OuterSplitter()->count(), 3);
  auto* pane = qobject_cast<PhotoReferencePane*>(frame->OuterSplitter()->widget(2));
  ASSERT_NE(pane, nullptr);
  const RunState& run = frame->GetDocument()->Run();
  for (int p = 1; p < kPageSize; ++p) {
    EXPECT_EQ(run.archive.At(0, p).face.relative[169].x, run.archive.At(0, 0).face.relative[169].x);
  }

  // The overlays, one at a time, from their check boxes.
  const QList<QCheckBox*> boxes = pane->findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 2);
  boxes[0]->setChecked(true);
  EXPECT_EQ(pane->CurrentOverlay(), PhotoReferencePane::Overlay::kLandmarks);
  boxes[1]->setChecked(true);
  EXPECT_EQ(pane->CurrentOverlay(), PhotoReferencePane::Overlay::kDrawing);
  EXPECT_FALSE(boxes[0]->isChecked());
  Settle();
  if (const char* dir = std::getenv("MIMIC_SCREENSHOT_DIR")) {
    frame->grab().save(QString::fromUtf8(dir) + "/photo-run-window.png");
    pane->grab().save(QString::fromUtf8(dir) + "/photo-pane-drawing.png");
    boxes[0]->setChecked(true);
    Settle();
    pane->grab().save(QString::fromUtf8(dir) + "/photo-pane-landmarks.png");
  }

  // The photo's colours, offered: a change of the run like any colour change.
  const ColorRef skin = run.colors[kSkinColor];
  pane->UsePhotoColors();
  EXPECT_NE(run.colors[kSkinColor], skin);
  EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(PhotoStartWindow, ADroppedPhotoStartsARun) {
  ModalWatcher watcher;
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QStringLiteral(MIMIC_TEST_DATA "/photo/astronaut.png"))});
  const QPoint at = main_->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main_.get(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QSignalSpy finished(main_->PhotoStarter(), &PhotoRunStarter::Finished);
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main_.get(), &dropped);
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_TRUE(finished.first().first().toBool());
  EXPECT_EQ(main_->ActiveChildFrame()->GetDocument()->Run().photoName, "astronaut.png");
}

TEST_F(PhotoStartWindow, TheWindowMayCloseWhileAPhotoIsRead) {
  main_->PhotoStarter()->Start(QStringLiteral(MIMIC_TEST_DATA "/photo/astronaut.png"));
  main_.reset();  // waits for the reading thread, which then finds nothing to tell
  Settle();
}

TEST_F(PhotoStartWindow, ARefusedPhotoIsSaidAndNoRunIsMade) {
  TempDir dir;
  WriteFileBytes(dir / "notes.png", "not a picture");
  ModalWatcher watcher;
  const int before = static_cast<int>(main_->findChildren<CChildFrame*>().size());
  EXPECT_FALSE(StartAndWait(QString::fromStdString(dir / "notes.png")));
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts[0].contains(QStringLiteral("it is not a JPEG or PNG picture")));
  EXPECT_EQ(main_->findChildren<CChildFrame*>().size(), before);
}

}  // namespace

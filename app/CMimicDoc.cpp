// The document: its run, views, status text, colour commands, output command and Export As.
#include "CMimicDoc.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStatusBar>

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "FaceExport.h"
#include "Resource.h"
#include "RunFile.h"
#include "ViewOptions.h"

namespace {

// How long the status bar's messages stay (milliseconds).
constexpr int kStatusMessageMs = 10000;
// From this many generations before the last one on, Enter says how many are left.
constexpr int kGenerationsLeftWarning = 5;

// The part each editable colour slot paints, as the colour chooser's title names it.
QString ColorPartName(int slot) {
  static constexpr const char* kParts[kEditableColorSlots] = {
      QT_TRANSLATE_NOOP("CMimicDoc", "線"),     QT_TRANSLATE_NOOP("CMimicDoc", "髪"),
      QT_TRANSLATE_NOOP("CMimicDoc", "肌"),     QT_TRANSLATE_NOOP("CMimicDoc", "黒目"),
      QT_TRANSLATE_NOOP("CMimicDoc", "目の光"), QT_TRANSLATE_NOOP("CMimicDoc", "白目"),
      QT_TRANSLATE_NOOP("CMimicDoc", "眉"),     QT_TRANSLATE_NOOP("CMimicDoc", "唇"),
      QT_TRANSLATE_NOOP("CMimicDoc", "口の中"), QT_TRANSLATE_NOOP("CMimicDoc", "背景"),
  };
  return CMimicDoc::tr(kParts[slot]);
}

QColor ToQColor(ColorRef c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
ColorRef ToColorRef(const QColor& c) {
  return MakeColorRef(c.red(), c.green(), c.blue());
}

}  // namespace

CMimicDoc::CMimicDoc(CMainFrame* mainFrame, const char* dataDir)
    : run_(std::make_unique<RunState>(dataDir)), mainFrame_(mainFrame) {}

CMimicDoc::CMimicDoc(CMainFrame* mainFrame, std::unique_ptr<RunState> run)
    : run_(std::move(run)), mainFrame_(mainFrame) {}

std::unique_ptr<CMimicDoc> CMimicDoc::FromRun(CMainFrame* mainFrame,
                                              std::unique_ptr<RunState> run) {
  if (run == nullptr) return nullptr;
  return std::unique_ptr<CMimicDoc>(new CMimicDoc(mainFrame, std::move(run)));
}

std::unique_ptr<CMimicDoc> CMimicDoc::Create(CMainFrame* mainFrame, const char* dataDir,
                                             bool fatal) {
  std::unique_ptr<CMimicDoc> doc(new CMimicDoc(mainFrame, dataDir));
  if (doc->run_->LoadError()) {
    const Message error = doc->run_->LoadError();
    doc.reset();
    if (fatal) {
      ShowFatalError(error);
    } else {
      ShowErrorBox(error);
    }
    return nullptr;
  }
  return doc;
}

bool CMimicDoc::DoSave(const QString& path, Message* message) {
  Message failure;
  if (!SaveRunFile(*run_, QFile::encodeName(path).constData(), &failure)) {
    if (message != nullptr) *message = failure;
    return false;
  }
  path_ = path;
  title_ = QFileInfo(path).fileName();
  RunChanged();
  return true;
}

QString CMimicDoc::DisplayTitle() const {
  return IsModified() ? title_ + QLatin1Char('*') : title_;
}

void CMimicDoc::RunChanged() {
  if (CChildFrame* frame = CChildFrame::Of(View(ActiveView::kPopulation))) {
    frame->setWindowTitle(DisplayTitle());
  }
  if (mainFrame_ != nullptr) mainFrame_->DocumentChanged();
}

void CMimicDoc::ShowChange(RunChange change) {
  switch (change) {
    case RunChange::kNothing:
      return;
    case RunChange::kMarks:
      InvalidateView(ActiveView::kPopulation);
      break;
    case RunChange::kGenerations:
      RedrawFaceViews();
      UpdateStatusText();
      break;
    case RunChange::kColors:
      RedrawFaceViews();
      break;
  }
  RunChanged();
}

void CMimicDoc::Undo() {
  ShowChange(run_->Undo());
}

void CMimicDoc::Redo() {
  ShowChange(run_->Redo());
}

// The pane's enum value is the index into views_ and must stay below kViewCount. The slots are
// QPointers, so View gives nullptr for a pane never set and for one whose widget has been
// destroyed.
void CMimicDoc::SetView(ActiveView pane, QWidget* view) {
  views_[static_cast<int>(pane)] = view;
}

QWidget* CMimicDoc::View(ActiveView pane) const {
  return views_[static_cast<int>(pane)];
}

void CMimicDoc::UpdateStatusText() {
  if (mainFrame_ == nullptr) return;
  // The run's own status text (FormatStatusText) in the program's language: %1 and %2 are
  // three wide, as there.
  mainFrame_->SetGenerationPaneText(
      tr(" 現在までにかかった世代数：%1世代，　現在閲覧している世代：%2世代目")
          .arg(run_->Newest(), 3)
          .arg(run_->viewedGeneration, 3));
}

void CMimicDoc::SwitchActiveView(ActiveView pane) {
  // Recorded before the view is looked up, so the run knows its pane even when no widget is there.
  // CMimicView::mouseMoveEvent compares against this value and calls here only when the pane
  // differs.
  run_->activeView = pane;
  QWidget* view = View(pane);
  if (view == nullptr) return;
  // The view becomes the active view of the frame that holds it (which is the active child
  // frame whenever the mouse reaches it through that frame).
  if (CChildFrame* frame = CChildFrame::Of(view)) frame->SetActiveView(view);
}

// Each call emits PaneChanged for one pane, and views of other panes ignore it.
void CMimicDoc::RedrawFaceViews() {
  InvalidateView(ActiveView::kPopulation);
  InvalidateView(ActiveView::kPreview);
}

void CMimicDoc::SetExaggeration(int percent) {
  if (run_->exaggeration == percent) return;
  run_->SetExaggeration(percent);
  InvalidateView(ActiveView::kPreview);
  SettingChanged();
}

void CMimicDoc::SettingChanged() {
  // The strength and the locks are saved with the run but are not steps to undo: the run
  // counts as changed until it is saved again.
  run_->MarkUnsaved();
  RunChanged();
}

void CMimicDoc::BrowseTo(int g) {
  if (g < 0 || g > run_->Newest() || g == run_->viewedGeneration) return;
  run_->viewedGeneration = g;
  run_->page = 0;
  InvalidateView(ActiveView::kPopulation);
  UpdateStatusText();
}

void CMimicDoc::ShowFace(RecordAddress face) {
  BrowseTo(face.generation);
  if (face.generation != run_->viewedGeneration || face.position < 0 ||
      face.position >= kPageSize) {
    return;
  }
  run_->focusCell = face.position;
  run_->HoverFocusCell();
  InvalidateView(ActiveView::kPopulation);
  InvalidateView(ActiveView::kPreview);
  UpdateStatusText();
}

void CMimicDoc::ToggleLock(FaceRegion region, RecordAddress face) {
  FeatureLocks& locks = run_->locks;
  const int r = static_cast<int>(region);
  if (locks.locked[r] && locks.from[r].generation == face.generation &&
      locks.from[r].position == face.position) {
    locks.Unlock(region);
  } else {
    locks.Lock(region, face);
  }
  Q_EMIT LocksChanged();
  SettingChanged();
}

void CMimicDoc::Unlock(FaceRegion region) {
  run_->locks.Unlock(region);
  Q_EMIT LocksChanged();
  SettingChanged();
}

void CMimicDoc::TellBreedingResult() {
  if (mainFrame_ == nullptr) return;
  QStringList said;
  if (run_->lastLock.groupsKept > 0) {
    said << tr("固定した特徴のうち %1 か所は、顔の形が崩れないよう子の値のままにしました")
                .arg(run_->lastLock.groupsKept);
  }
  const int left = kLastGeneration - run_->Newest();
  if (left == 0) {
    said << tr("世代の上限に達しました。これより先の世代は作れません");
  } else if (left <= kGenerationsLeftWarning) {
    said << tr("世代の上限 (%1世代) まで、あと %2 世代です").arg(kLastGeneration).arg(left);
  }
  if (!said.isEmpty()) mainFrame_->statusBar()->showMessage(said.join(tr("。")), kStatusMessageMs);
}

void CMimicDoc::TellNothingToBreed() {
  if (mainFrame_ == nullptr) return;
  mainFrame_->statusBar()->showMessage(
      tr("親にする顔が選ばれていません。ダブルクリックかスペース キーで顔を選んでから Enter "
         "を押してください"),
      kStatusMessageMs);
}

void CMimicDoc::EditColorSlot(int slot) {
  if (slot < 0 || slot >= kEditableColorSlots) return;
  // Qt's own dialog always shows the custom-colour part, whatever the desktop.
  // The title names the part being recoloured.
  const QString title = tr("色の設定 - %1").arg(ColorPartName(slot));
  const QColor chosen = QColorDialog::getColor(ToQColor(run_->colors[slot]), mainFrame_, title,
                                               QColorDialog::DontUseNativeDialog);
  if (chosen.isValid()) run_->SetColor(slot, ToColorRef(chosen));
  RedrawFaceViews();
  RunChanged();
}

void CMimicDoc::ClearMarks() {
  if (run_->ClearMarks()) ShowChange(RunChange::kMarks);
}

void CMimicDoc::ResetColors() {
  run_->ResetColors();
  RedrawFaceViews();
  RunChanged();
}

bool CMimicDoc::ExportFaceAs(RecordAddress face) {
  QSettings settings;
  QString folder = settings.value(QString::fromUtf8(kExportFolderSetting)).toString();
  if (folder.isEmpty() && mainFrame_ != nullptr) {
    // The first Export As starts where exports go (the per-user folder is made now).
    PrepareOutputFolder(mainFrame_->Folders());
    folder = QString::fromStdString(mainFrame_->Folders().output);
  }
  const int side =
      settings.value(QString::fromUtf8(kExportSizeSetting), kExportDefaultSize).toInt();
  ExportAsDialog dialog(mainFrame_, folder, side);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QString path = dialog.ChosenPath();
  if (path.isEmpty()) return false;
  settings.setValue(QString::fromUtf8(kExportFolderSetting), QFileInfo(path).absolutePath());
  settings.setValue(QString::fromUtf8(kExportSizeSetting), dialog.Side());
  return ExportFaceTo(face, path, dialog.Side(), dialog.Smooth());
}

void CMimicDoc::CopyFace(RecordAddress face) {
  Individual shown;
  run_->Exaggerated(run_->archive.At(face), shown);
  QGuiApplication::clipboard()->setMimeData(
      FaceClipboardData(shown, kExportDefaultSize, SmoothFaces()));
  if (mainFrame_ != nullptr) {
    mainFrame_->statusBar()->showMessage(tr("顔をクリップボードにコピーしました"),
                                         kStatusMessageMs);
  }
}

bool CMimicDoc::ExportFaceTo(RecordAddress face, const QString& path, int side, bool smooth) {
  // The face as the preview shows it: at the run's caricature strength.
  Individual shown;
  run_->Exaggerated(run_->archive.At(face), shown);
  const QString failure = ExportFaceFile(shown, path, side, smooth);
  if (failure.isEmpty()) {
    if (mainFrame_ != nullptr) {
      mainFrame_->statusBar()->showMessage(
          tr("「%1」に書き出しました").arg(QDir::toNativeSeparators(path)), kStatusMessageMs);
    }
    return true;
  }
  const QString text = tr("「%1」に書き出せませんでした: %2").arg(path, failure);
  ShowAppMessage(mainFrame_, text, QMessageBox::Warning);
  return false;
}

void CMimicDoc::OutputFace(const Individual& record) {
  QWidget* owner = mainFrame_;
  // Output/ of the current directory, or the folder the main frame chose (the per-user one is
  // made now, on the first export).
  const WorkingFolders folders = mainFrame_ != nullptr ? mainFrame_->Folders() : WorkingFolders();
  PrepareOutputFolder(folders);
  const OutputResult result = run_->Output(
      record,
      [owner](const Message& message) { ShowAppMessage(owner, message, QMessageBox::Warning); },
      [owner](const Message& message) { ShowAppMessage(owner, message, QMessageBox::Information); },
      folders.output.c_str());
  RunChanged();
  if (mainFrame_ != nullptr && !result.Written() && !result.folderMissing) {
    // The seven files go together: after a failure none was replaced (the boxes say which file
    // failed and why, under their own words).
    mainFrame_->statusBar()->showMessage(tr("顔情報は出力されませんでした"), kStatusMessageMs);
  }
  if (mainFrame_ == nullptr || !result.Written()) return;
  const QString folder = QDir::toNativeSeparators(
      QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromStdString(folders.output))));
  mainFrame_->statusBar()->showMessage(tr("顔情報を %1 に出力しました").arg(folder),
                                       kStatusMessageMs);
}

void CMimicDoc::OutputPreviewFace() {
  OutputFace(run_->archive.At(run_->PreviewOutputTarget()));
}

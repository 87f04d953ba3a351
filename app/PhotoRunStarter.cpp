// The model takes half a second to load and the face search a tenth on a large photo: both run
// on a thread of their own, and the window only hears of the result.
#include "PhotoRunStarter.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicDoc.h"
#include "CViewExSplitWnd.h"
#include "FaceDataReader.h"
#include "PhotoReferencePane.h"
#include "PhotoStart.h"
#include "Resource.h"
#include "RunState.h"

namespace {

bool IsPhotoName(const QString& name) {
  for (const char* suffix : {".jpg", ".jpeg", ".png"}) {
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

PhotoRunStarter::PhotoRunStarter(CMainFrame* mainFrame)
    : QObject(mainFrame), mainFrame_(mainFrame) {
  auto* action = new QAction(tr("写真から新規作成(&W)..."), this);
  action->setStatusTip(tr("写真の顔を第0世代にして新しい実行を始めます"));
  connect(action, &QAction::triggered, this, [this] { AskAndStart(); });
  // After New in every File menu that holds it (the menus with and without a run open).
  if (QAction* newAction = mainFrame->Action(kCmdNew)) {
    for (QObject* owner : newAction->associatedObjects()) {
      auto* menu = qobject_cast<QMenu*>(owner);
      if (menu == nullptr) continue;
      const QList<QAction*> entries = menu->actions();
      const int at = static_cast<int>(entries.indexOf(newAction));
      menu->insertAction(at + 1 < entries.size() ? entries[at + 1] : nullptr, action);
    }
  }
}

PhotoRunStarter::~PhotoRunStarter() {
  // The program may end while a photo is read: the thread finishes on its own (at most the
  // model's load) and finds this object gone.
  if (worker_ != nullptr) worker_->wait();
}

QStringList PhotoRunStarter::PhotoFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile() && IsPhotoName(url.toLocalFile())) files << url.toLocalFile();
  }
  return files;
}

void PhotoRunStarter::AskAndStart() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString path =
      QFileDialog::getOpenFileName(mainFrame_, tr("写真から新規作成"), folder,
                                   tr("写真 (*.jpg *.jpeg *.png);;すべてのファイル (*)"));
  if (!path.isEmpty()) Start(path);
}

void PhotoRunStarter::Start(const QString& path) {
  if (busy_) return;
  busy_ = true;
  // Not modal: the open runs stay usable while the model loads and the photo is read.
  progress_ = new QProgressDialog(mainFrame_);
  progress_->setWindowTitle(tr("写真から新規作成"));
  progress_->setLabelText(finder_ ? tr("写真の顔を探しています...")
                                  : tr("顔の特徴点のモデルを読み込んでいます..."));
  progress_->setRange(0, 0);
  progress_->setCancelButton(nullptr);
  progress_->setWindowModality(Qt::NonModal);
  progress_->setMinimumDuration(200);
  progress_->setAttribute(Qt::WA_DeleteOnClose);

  const std::string file = QFile::encodeName(path).toStdString();
  std::shared_ptr<const FaceFinder> finder = finder_;
  QPointer<PhotoRunStarter> self(this);
  QThread* worker = QThread::create([self, path, file, finder]() mutable {
    auto faces = std::make_shared<PhotoFaces>();
    QString failure;
    // The photo first: one it refuses needs no model.
    PhotoDecode decoded = LoadPhoto(file.c_str());
    if (!decoded.ok) {
      failure = QString::fromStdString(decoded.message);
    } else {
      if (finder == nullptr) {
        std::string message;
        finder = FaceFinder::Load(LandmarkModelPath(), &message);
        if (finder == nullptr) failure = QString::fromStdString(message);
      }
      if (finder != nullptr) {
        *faces = FindFacesIn(std::move(decoded.image), *finder, file.c_str());
        if (!faces->ok) failure = QString::fromStdString(faces->message);
      }
    }
    QMetaObject::invokeMethod(
        qApp,
        [self, path, faces, failure, finder] {
          if (self == nullptr) return;
          if (finder != nullptr) self->finder_ = finder;
          self->Found(path, faces, failure);
        },
        Qt::QueuedConnection);
  });
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  worker_ = worker;
  worker->start();
}

void PhotoRunStarter::Found(const QString& path, std::shared_ptr<PhotoFaces> faces,
                            const QString& failure) {
  busy_ = false;
  if (progress_ != nullptr) progress_->close();
  auto refuse = [&](const QString& text) {
    QMessageBox::warning(mainFrame_, tr("写真から新規作成"), text);
    Q_EMIT Finished(false);
  };
  if (!failure.isEmpty()) return refuse(failure);
  const std::string file = QFile::encodeName(path).toStdString();
  int choice = 0;
  const int count = static_cast<int>(faces->search.faces.size());
  if (count > 1) {
    // Largest first, as the search gives them.
    QStringList names;
    for (int n = 0; n < count; ++n) {
      const FoundFace& f = faces->search.faces[static_cast<std::size_t>(n)];
      names << tr("%1番目の顔 (幅 %2 ピクセル、左から %3)")
                   .arg(n + 1)
                   .arg(qRound(f.right - f.left))
                   .arg(qRound(f.left));
    }
    bool ok = false;
    const QString picked = QInputDialog::getItem(
        mainFrame_, tr("写真から新規作成"),
        tr("写真に %1 人の顔があります。どの顔から始めますか?").arg(count), names, 0, false, &ok);
    if (!ok) return Q_EMIT Finished(false);
    choice = static_cast<int>(names.indexOf(picked));
  }
  const PhotoStart start = FitPhotoFace(*faces, choice, file.c_str());
  if (!start.ok) return refuse(QString::fromStdString(start.message));

  auto usual = std::make_unique<StartFaces>();
  if (const Message failed = ReadStartFaces(*usual, mainFrame_->Folders().data.c_str())) {
    ShowAppMessage(mainFrame_, failed, QMessageBox::Warning);
    return Q_EMIT Finished(false);
  }
  auto mine = std::make_unique<StartFaces>();
  PhotoStartFaces(start.fit.face, *usual, *mine);
  auto run = std::make_unique<RunState>(*mine, SystemClockSeconds);
  if (const Message& failed = run->LoadError()) {
    ShowAppMessage(mainFrame_, failed, QMessageBox::Warning);
    return Q_EMIT Finished(false);
  }
  run->SetBreedingMode(mainFrame_->NewRunBreedingMode());
  run->photoName = QFileInfo(path).fileName().toStdString();
  const Individual fitted = run->archive.At(0, 0);
  CChildFrame* frame = mainFrame_->AddRunFrame(std::move(run), QFileInfo(path).completeBaseName());
  if (frame == nullptr) return Q_EMIT Finished(false);
  auto* pane = new PhotoReferencePane(frame->GetDocument(), faces->image, start.face, start.fit,
                                      fitted, frame);
  CViewExSplitWnd* splitter = frame->OuterSplitter();
  const QList<int> before = splitter->sizes();
  splitter->addWidget(pane);
  splitter->setStretchFactor(2, 0);
  splitter->setCollapsible(2, false);
  // Room for the pane: the frame grows by its width (the main frame keeps it on the desktop),
  // and the grid and the preview keep theirs.
  const int width = pane->sizeHint().width();
  frame->resize(frame->width() + width + splitter->handleWidth(), frame->height());
  if (before.size() == 2) splitter->setSizes({before[0], before[1], width});
  Q_EMIT Finished(true);
}

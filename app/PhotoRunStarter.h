// File > New Run from Photo... and photos dropped on the window: the landmark model loaded in
// the background (once, with a progress window that never blocks the others), the photo's face
// found and fitted off the window's thread, a choice when the photo shows several faces, then a
// run whose generation 0 is that face, with the photo in a reference pane beside the preview.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class CMainFrame;
class FaceFinder;
class QMimeData;
class QProgressDialog;
class QThread;
struct PhotoFaces;

class PhotoRunStarter : public QObject {
  Q_OBJECT

 public:
  // Puts "New Run from Photo..." after New in the main frame's File menus.
  explicit PhotoRunStarter(CMainFrame* mainFrame);
  ~PhotoRunStarter() override;

  // The local JPEG and PNG files among dropped data.
  static QStringList PhotoFiles(const QMimeData* data);

  // Asks for a photo, then starts from it.
  void AskAndStart();
  // Starts a run from the photo at path; returns at once, the run's window comes when ready.
  void Start(const QString& path);
  // True while a photo is being read or the model loaded (a second start waits its turn).
  bool Busy() const { return busy_; }

 Q_SIGNALS:
  // The run's window is there (or the photo was refused: frameMade false).
  void Finished(bool frameMade);

 private:
  void Found(const QString& path, std::shared_ptr<PhotoFaces> faces, const QString& failure);

  CMainFrame* mainFrame_;
  std::shared_ptr<const FaceFinder> finder_;  // loaded once, kept for the program's life
  QPointer<QProgressDialog> progress_;
  QPointer<QThread> worker_;  // while a photo is read: waited for when the window goes away
  bool busy_ = false;
};

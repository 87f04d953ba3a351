// The document: one evolution run (RunState, held by value) and what ties it to its windows:
// its views by pane, its title and run file, the status pane, the colour chooser, the output
// command, Export As, undo and redo. It tells its views what changed through PaneChanged.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "Individual.h"
#include "RunState.h"

class CMainFrame;

class CMimicDoc : public QObject {
  Q_OBJECT

 public:
  // Makes a run from dataDir. A loading failure shows its message box (caption "error") and
  // returns nullptr; at start-up (`fatal`, no run open yet) it then ends the process with -1.
  static std::unique_ptr<CMimicDoc> Create(CMainFrame* mainFrame, const char* dataDir = "Data",
                                           bool fatal = true);

  // A document for a run opened from a file (OpenRunFile).
  static std::unique_ptr<CMimicDoc> FromRun(CMainFrame* mainFrame, std::unique_ptr<RunState> run);

  CMimicDoc(const CMimicDoc&) = delete;
  CMimicDoc& operator=(const CMimicDoc&) = delete;

  RunState& Run() { return *run_; }
  const RunState& Run() const { return *run_; }
  CMainFrame* MainFrame() const { return mainFrame_; }

  bool OnNewDocument() { return true; }
  const QString& GetTitle() const { return title_; }
  // The title as the frames show it: a "*" follows while the run has changes not saved.
  QString DisplayTitle() const;
  bool IsModified() const { return run_->Modified(); }
  void SetTitle(const QString& title) { title_ = title; }
  const QString& GetPathName() const { return path_; }
  void SetPathName(const QString& path) { path_ = path; }
  // Writes the run file at path and makes it the document's file and title; false and the
  // message (naming the file) when it cannot be written.
  bool DoSave(const QString& path, Message* message);

  // After anything that may have changed the run (marks, breeding, colours, undo, save): the
  // frames' titles and the Undo and Redo commands follow.
  void RunChanged();
  // Undo and Redo of the run, then the repaints of what they changed.
  void Undo();
  void Redo();

  // The views of the three panes, as the frame made them.
  void SetView(ActiveView pane, QWidget* view);
  QWidget* View(ActiveView pane) const;

  // Formats the status text and shows it in pane 1 of the main frame's status bar.
  void UpdateStatusText();
  // Makes the pane's view the active view of its frame (and the keyboard's target).
  void SwitchActiveView(ActiveView pane);
  // Repaint of the pane's view at the next opportunity, without erasing its background.
  void InvalidateView(ActiveView pane) { Q_EMIT PaneChanged(pane); }
  void RedrawFaceViews();

  // Colour commands.
  void EditColorSlot(int slot);
  void ResetColors();
  // Takes every mark of the newest list off (undoable), then repaints the grid.
  void ClearMarks();

  // Caricature strength of the preview and every export, in percent (100: as bred).
  void SetExaggeration(int percent);
  // Shows generation g in the population view (as Up and Down do), with its status text.
  void BrowseTo(int g);
  // Browses to the face's generation and makes it the grid's focus cell, shown in the preview
  // (the family window's click).
  void ShowFace(RecordAddress face);

  // Feature locks: region of every bred child taken from `face` (locking it again to another
  // face moves the lock; locking it to the same face removes it).
  void ToggleLock(FaceRegion region, RecordAddress face);
  void Unlock(FaceRegion region);
  // After an Enter that bred: says on the status bar when a lock had to leave groups as bred,
  // and how many generations are left when the limit is near.
  void TellBreedingResult();
  // After an Enter that had no marked face to breed from: says so, and how to mark one.
  void TellNothingToBreed();

  // Called after each preview paint: tells the caricature control what strength was drawn.
  void PreviewDrawn() {
    Q_EMIT PreviewExaggerationUsed(run_->previewExaggeration.percent, run_->exaggeration);
  }

  // Writes the face: two pictures, the face text files, the colour file and the run log, then
  // says so in a message box, and on the status bar with the folder.
  void OutputFace(const Individual& record);
  // The preview's right double click: its face is output and named in the run log.
  void OutputPreviewFace();

  // Export As: asks for a file and a size (ExportAsDialog), then writes the face there in the
  // working colours. Nothing of the run changes. False when cancelled or not written.
  bool ExportFaceAs(RecordAddress face);
  // Edit > Copy Face: the face as the preview shows it onto the clipboard (picture and SVG).
  void CopyFace(RecordAddress face);
  // Writes the face to path at side x side; a failure is shown in a message box naming the file.
  bool ExportFaceTo(RecordAddress face, const QString& path, int side, bool smooth = false);

 Q_SIGNALS:
  // What the pane's view shows has changed: it repaints.
  void PaneChanged(ActiveView pane);
  // The preview drew its face at `usedPercent`; `requestedPercent` was asked for.
  void PreviewExaggerationUsed(int usedPercent, int requestedPercent);
  // The feature locks changed.
  void LocksChanged();

 private:
  // After the caricature strength or a lock changed: the run is marked changed.
  void SettingChanged();
  CMimicDoc(CMainFrame* mainFrame, const char* dataDir);
  CMimicDoc(CMainFrame* mainFrame, std::unique_ptr<RunState> run);
  void ShowChange(RunChange change);

  // The whole run; its archive reserves its room without touching it.
  std::unique_ptr<RunState> run_;
  CMainFrame* mainFrame_ = nullptr;
  QString title_;
  QString path_;
  QPointer<QWidget> views_[kViewCount];
};

// The main frame: an MDI area with the toolbar, the status bar and its panes, the two menus
// (main menu without documents; with one the file, edit, view, colour, breeding, tools, window
// and help menus), the accelerators and the standard commands.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "BreedingMode.h"
#include "Layout.h"
#include "WorkingFolders.h"

class CChildFrame;
class CMimicDoc;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;

class PhotoRunStarter;
struct RunState;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Reads the desktop size now (the screen's available area), as every frame does once.
  explicit CMainFrame(QWidget* parent = nullptr);
  // For tests: a frame laid out for the given desktop size.
  CMainFrame(int desktopWidth, int desktopHeight, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Documents. OnFileNew and OpenDocumentFile return the new frame, or nullptr when the run
  // could not be made. dataDir is where the starting faces are read from.
  CChildFrame* OnFileNew();
  // Opens a run file (or an empty file, or a run log): a new frame, or nullptr after a message
  // naming the file and what is wrong (no document is made, the open runs stay as they were).
  CChildFrame* OpenDocumentFile(const QString& path);
  void OnFileOpen();
  void OnFileSave();
  void OnFileSaveAs();
  // Saves the frame's run to its file, or asks for one first (always with askName, or when
  // the run has no run file yet). False when cancelled or not written (after the message).
  bool SaveDocument(CChildFrame* frame, bool askName);
  // The files opened or saved lately, newest first (remembered across starts).
  QStringList RecentFiles() const;
  QMenu* RecentFilesMenu() const { return recentMenu_; }
  // A document's run or file changed: the window title and the Undo and Redo commands follow.
  void DocumentChanged();
  // The print dialog (which also prints into a PDF file), then the active view printed.
  void OnFilePrint();
  // The active view's page in Qt's print preview, printable from there.
  void OnFilePrintPreview();
  // Export As of the active run's hovered face (the one the preview shows).
  void OnFileExportAs();
  void OnAppAbout();
  // Prints the active view of the active document to the printer.
  bool PrintActiveView(QPrinter& printer);

  CChildFrame* ActiveChildFrame() const;
  QList<CChildFrame*> ChildFrames() const;
  QMdiArea* MdiArea() const { return mdiArea_; }

  // The command's action (toolbar, menus, accelerators), or nullptr.
  QAction* Action(int commandId) const { return actions_.value(commandId, nullptr); }
  // A window for a run made elsewhere (a run started from a photo), titled `title`.
  CChildFrame* AddRunFrame(std::unique_ptr<RunState> run, const QString& title);
  // New Run from Photo... and dropped photos.
  PhotoRunStarter* PhotoStarter() const { return photoStarter_; }
  // Runs a command as its menu item, toolbar button or accelerator would.
  void OnCommand(int commandId);

  // Status pane 1 (the generation counters).
  void SetGenerationPaneText(const QString& text);
  QLabel* GenerationPane() const { return generationPane_; }
  // The number of marked faces of the active run, beside pane 1.
  QLabel* MarkedPane() const { return markedPane_; }
  QMenu* WindowMenu() const { return windowMenu_; }
  QToolBar* ToolBar() const { return toolBar_; }

  // How the active run breeds from now on, and how new runs start (remembered across starts).
  void SetBreedingMode(BreedingMode mode);
  // The mode new runs start with.
  BreedingMode NewRunBreedingMode() const { return newRunMode_; }
  // The status pane that names the active run's breeding mode.
  QLabel* BreedingPane() const { return breedingPane_; }

  // The folders of runs: chosen from the command line's folders, the installed faces and the
  // saved export folder (read here). Until this is called, a frame works in the current
  // directory's Data/ and Output/.
  void SetFolderRequest(const FolderRequest& request);
  const WorkingFolders& Folders() const { return folders_; }
  // Where new documents read their starting faces.
  void SetDataDir(const QByteArray& dataDir) { folders_.data = dataDir.toStdString(); }
  // The folders in use, as lines for the about box and the settings dialog.
  QString FolderSummary() const;
  // Where F1 looks for the manual (ManualCandidates); tests point it at the build tree's.
  void SetManualCandidates(const QStringList& candidates) { manualCandidates_ = candidates; }
  // The settings dialog; a new export folder counts from the next export on.
  void OnPreferences();

 protected:
  // Quitting closes every run first; a run whose close question is cancelled keeps the
  // program open.
  void closeEvent(QCloseEvent* event) override;
  // Run files (and run logs) dropped on the window open as runs of their own.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Once shown (and again when the window manager has told the decorations' size), the
  // window with its decorations is fitted to the desktop, and the runs to the MDI area.
  void showEvent(QShowEvent* event) override;

 private:
  void PreCreateWindow();
  bool OnCreate();
  void CreateActions();
  void BuildMenus();
  void ShowMenuFor(QMdiSubWindow* active);
  CChildFrame* AddDocumentFrame(std::unique_ptr<CMimicDoc> doc, const QString& title,
                                const QString& path);
  void AddRecentFile(const QString& path);
  void FillRecentFilesMenu();
  // Enables the commands that apply to the active run (kCommandRules) and shows its marks.
  void UpdateCommandStates();
  void FillWindowMenu();
  void UpdateFrameTitle();
  void CyclePane(int step);
  // Window > Tile: the runs in the rows and columns that give each the largest grid cells (a
  // run is wide: two of them are better one above the other than side by side).
  void TileRuns();
  void OnColorCommand(int commandId);
  // Commands on the active run's grid: the focus cell, breeding and browsing, the marks.
  void OnGridCommand(int commandId);
  void OpenMenuBar();
  // The desktop area the frame was laid out for.
  QRect DesktopRect() const;
  void FitToDesktop();
  // A run's frame made no larger than the MDI area shows.
  void FitToMdiArea(CChildFrame* frame);

  int desktopWidth_ = 0;
  int desktopHeight_ = 0;
  MainFrameLayout layout_;
  QStringList manualCandidates_;
  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* messagePane_ = nullptr;
  QLabel* generationPane_ = nullptr;
  QLabel* markedPane_ = nullptr;    // the number of marked faces of the active run
  QLabel* breedingPane_ = nullptr;  // the active run's breeding mode
  QHash<int, QAction*> actions_;
  PhotoRunStarter* photoStarter_ = nullptr;
  QList<QAction*> mainMenu_;      // top-level entries of menu 128
  QList<QAction*> documentMenu_;  // top-level entries of menu 129
  FolderRequest request_;
  WorkingFolders folders_;       // Data/ and Output/ of the current directory until chosen
  QMenu* recentMenu_ = nullptr;  // in the File menus of both
  QMenu* windowMenu_ = nullptr;  // the Window menu, which lists the open runs at its end
  QList<QAction*> windowListActions_;
  bool fromScreen_ = false;  // laid out for the screen's area, not a size given by a test
  int untitledCount_ = 0;
  BreedingMode newRunMode_ = kDefaultBreedingMode;
  bool hadDocument_ = false;  // a run has been opened since start-up
};

// Main frame: toolbar, status bar, menus, accelerators and the standard commands.
#include "CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <span>

#include "AppMessages.h"
#include "CAboutDlg.h"
#include "CChild1View.h"
#include "CChild2View.h"
#include "CChild3View.h"
#include "CChildFrame.h"
#include "CMimicDoc.h"
#include "CPreferencesDlg.h"
#include "CViewExSplitWnd.h"
#include "ManualWindow.h"
#include "PhotoRunStarter.h"
#include "ProgramIcon.h"
#include "Resource.h"
#include "RunFile.h"
#include "ViewOptions.h"
#include "WindowFit.h"

namespace {

QRect DesktopArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Where the run-file dialogs start: the current directory in a project folder, else Documents.
QString RunFilesFolder(const WorkingFolders& folders) {
  return QString::fromStdString(folders.runs);
}

// A text of the resource tables, in the program's language.
QString Translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// The files of a drag that the program opens: run files and run logs, on this machine.
QStringList OpenableFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1Char('.') + QLatin1String(kRunFileSuffix), Qt::CaseInsensitive) ||
        name.compare(QStringLiteral("Rireki.txt"), Qt::CaseInsensitive) == 0) {
      files << path;
    }
  }
  return files;
}

QString Absolute(const std::string& path) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromStdString(path)));
}

// The desktop's standard keys of the commands, added to the accelerator tables' keys.
struct StandardKeyOf {
  int id;
  QKeySequence::StandardKey key;
};
constexpr StandardKeyOf kStandardKeys[] = {
    {kCmdNew, QKeySequence::New},
    {kCmdOpen, QKeySequence::Open},
    {kCmdSave, QKeySequence::Save},
    {kCmdSaveAs, QKeySequence::SaveAs},
    {kCmdPrint, QKeySequence::Print},
    {kCmdHelpManual, QKeySequence::HelpContents},
    {kCmdClose, QKeySequence::Close},
    {kCmdExit, QKeySequence::Quit},
    {kCmdUndo, QKeySequence::Undo},
    {kCmdRedo, QKeySequence::Redo},
    {kCmdNextWindow, QKeySequence::NextChild},
    {kCmdPreviousWindow, QKeySequence::PreviousChild},
};

// What a command's enabled state is decided from.
struct CommandContext {
  const RunState* run = nullptr;  // the active run, if any
  int runs = 0;                   // open runs
};
// Commands that do not apply are disabled rather than doing nothing. Commands not listed are
// always enabled.
struct CommandRule {
  int id;
  bool (*applies)(const CommandContext&);
};
bool HasRun(const CommandContext& c) {
  return c.run != nullptr;
}
constexpr CommandRule kCommandRules[] = {
    {kCmdSave, HasRun},
    {kCmdSaveAs, HasRun},
    {kCmdPrint, HasRun},
    {kCmdPrintPreview, HasRun},
    {kCmdExportAs, HasRun},
    {kCmdCopy, HasRun},
    {kCmdClose, HasRun},
    {kCmdTile, HasRun},
    {kCmdCascade, HasRun},
    {kCmdUndo, [](const CommandContext& c) { return c.run != nullptr && c.run->CanUndo(); }},
    {kCmdRedo, [](const CommandContext& c) { return c.run != nullptr && c.run->CanRedo(); }},
    // A full newest list takes no mark and outputs nothing from the grid.
    {kCmdMarkFocused,
     [](const CommandContext& c) { return c.run != nullptr && !c.run->NewestListFull(); }},
    {kCmdOutputFocused,
     [](const CommandContext& c) { return c.run != nullptr && !c.run->NewestListFull(); }},
    {kCmdClearMarks,
     [](const CommandContext& c) { return c.run != nullptr && c.run->MarkedCount() > 0; }},
    {kCmdBreed, [](const CommandContext& c) { return c.run != nullptr && c.run->CanBreed(); }},
    {kCmdOlderGeneration,
     [](const CommandContext& c) { return c.run != nullptr && c.run->viewedGeneration > 0; }},
    {kCmdNewerGeneration,
     [](const CommandContext& c) {
       return c.run != nullptr && c.run->viewedGeneration < c.run->Newest();
     }},
    {kCmdNextWindow, [](const CommandContext& c) { return c.runs > 1; }},
    {kCmdPreviousWindow, [](const CommandContext& c) { return c.runs > 1; }},
};

// The breeding modes' commands and the status pane's name of each.
struct BreedingModeCommand {
  int id;
  BreedingMode mode;
  const char* paneText;
};
constexpr BreedingModeCommand kBreedingModeCommands[] = {
    {kCmdBreedGuided, BreedingMode::kGuided, QT_TRANSLATE_NOOP("CMainFrame", "ガイド付き育成")},
    {kCmdBreedClassic, BreedingMode::kClassic, QT_TRANSLATE_NOOP("CMainFrame", "従来の育成")},
    {kCmdBreedNatural, BreedingMode::kNatural,
     QT_TRANSLATE_NOOP("CMainFrame", "顔を自然に保つ育成")},
};

// A status pane of the status bar. One of a width of its own (pane 1) asks for it and gives it
// up, down to nothing, when the window is too narrow for every pane: panes never print over
// each other.
class StatusPane : public QLabel {
 public:
  explicit StatusPane(const QString& text, int width = 0) : QLabel(text), width_(width) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
  }
  QSize sizeHint() const override {
    QSize hint = QLabel::sizeHint();
    if (width_ > 0) hint.setWidth(width_);
    return hint;
  }
  // A pane of a width of its own gives it up first; the short ones keep their texts.
  QSize minimumSizeHint() const override {
    return width_ > 0 ? QSize(0, QLabel::minimumSizeHint().height()) : QLabel::minimumSizeHint();
  }

 private:
  int width_;
};

// The menu bar answers a lone Alt press as the desktop's menu bars do, whatever the style says.
class MenuBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : CMainFrame(DesktopArea().width(), DesktopArea().height(), parent) {
  fromScreen_ = true;
}

CMainFrame::CMainFrame(int desktopWidth, int desktopHeight, QWidget* parent)
    : QMainWindow(parent),
      desktopWidth_(desktopWidth),
      desktopHeight_(desktopHeight),
      layout_(ComputeMainFrameLayout(desktopWidth, desktopHeight)),
      manualCandidates_(ManualCandidates(QString::fromStdString(ExecutablePath()), QString())) {
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  PreCreateWindow();
  OnCreate();
}

CMainFrame::~CMainFrame() {
  // Child frames (and with them their documents) go before the frame's status bar, which
  // the documents write to.
  for (CChildFrame* frame : ChildFrames()) delete frame;
}

void CMainFrame::PreCreateWindow() {
  move(0, 0);
  resize(layout_.width, layout_.height);
}

bool CMainFrame::OnCreate() {
  mdiArea_ = new QMdiArea(this);
  // A run larger than the area (a small screen, a shrunk window) can be scrolled into view.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  // The current subwindow stays current while a dialog or another program is active.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
    ShowMenuFor(mdiArea_->currentSubWindow());
    UpdateFrameTitle();
  });
  CreateActions();

  // Toolbar: flat buttons of 16 x 15 pixels with tooltips and fly-by prompts, docked at the
  // top, movable to any side.
  toolBar_ = new QToolBar(tr("ツール バー"), this);
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setIconSize(QSize(16, 15));
  toolBar_->setMovable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  for (const ToolbarButton& button : kToolbar) {
    if (button.id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(actions_.value(button.id));
    }
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);

  // Status bar: the message pane, pane 1 and the three lock indicators.
  QStatusBar* bar = statusBar();
  messagePane_ = new QLabel(Translated("Strings", kIdleMessage));
  // The message pane takes what the other panes leave, its text cut at its edge.
  messagePane_->setMinimumWidth(0);
  messagePane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(messagePane_, 1);
  generationPane_ = new StatusPane(Translated("Strings", kGenerationPaneText), kStatusPaneWidth);
  generationPane_->setObjectName(QStringLiteral("generationPane"));
  bar->addPermanentWidget(generationPane_);
  // Beside the generation counters: how many faces Enter would breed from.
  markedPane_ = new StatusPane(QString());
  markedPane_->setObjectName(QStringLiteral("markedPane"));
  markedPane_->setToolTip(tr("次の世代の親として選んだ顔の数 (最大 %1)").arg(kPopulationSize));
  bar->addPermanentWidget(markedPane_);
  breedingPane_ = new StatusPane(QString());
  breedingPane_->setObjectName(QStringLiteral("breedingPane"));
  breedingPane_->setToolTip(tr("この系列の育成方法 (育成メニューで変更)"));
  bar->addPermanentWidget(breedingPane_);
  for (const char* indicator : {kIndicatorCaps, kIndicatorNum, kIndicatorScroll}) {
    auto* pane = new StatusPane(QString::fromUtf8(indicator));
    // The lock states cannot be read portably: the indicators are shown dimmed.
    pane->setEnabled(false);
    bar->addPermanentWidget(pane);
  }

  connect(toolBar_, &QToolBar::visibilityChanged, actions_.value(kCmdToggleToolbar),
          &QAction::setChecked);
  auto* menuStyle = new MenuBarStyle(style()->name());
  menuStyle->setParent(menuBar());
  menuBar()->setStyle(menuStyle);
  BuildMenus();
  photoStarter_ = new PhotoRunStarter(this);
  ShowMenuFor(nullptr);
  UpdateCommandStates();
  return true;
}

void CMainFrame::CreateActions() {
  auto add = [this](int id, const QString& text) {
    auto* action = new QAction(text, this);
    actions_.insert(id, action);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    // Accelerators work wherever the focus is in the main frame.
    addAction(action);
    return action;
  };
  for (const ToolbarButton& button : kToolbar) {
    if (button.id == 0) continue;
    QAction* action = add(button.id, Translated("Toolbar", button.tip));
    action->setIcon(QIcon(QStringLiteral(":/toolbar/%1.xpm").arg(QLatin1String(button.icon))));
    action->setToolTip(Translated("Toolbar", button.tip));
    action->setStatusTip(Translated("Toolbar", button.prompt));
  }
  add(kCmdUndo, tr("元に戻す"));
  add(kCmdNextPane, tr("次のウィンドウ枠"));
  add(kCmdPreviousPane, tr("前のウィンドウ枠"));
  add(kCmdMenuBar, tr("メニュー バー"));

  // Menu commands not on the toolbar; the menus' texts win over the toolbar tips.
  auto addMenuCommands = [this, &add](std::span<const MenuItem> table) {
    for (const MenuItem& item : table) {
      if (item.kind != MenuItem::kCommand || item.id == kCmdRecentFiles ||
          item.id == kCmdWindowList) {
        continue;
      }
      if (QAction* existing = actions_.value(item.id)) {
        existing->setText(Translated("Menu", item.text));
      } else {
        add(item.id, Translated("Menu", item.text));
      }
    }
  };
  addMenuCommands(kMainMenu);
  addMenuCommands(kDocumentMenu);
  for (int id : {kCmdToggleToolbar, kCmdToggleStatusBar}) {
    actions_.value(id)->setCheckable(true);
    actions_.value(id)->setChecked(true);
  }
  // The grid's own keys shown beside their commands.
  for (const ViewKey& k : kViewKeys) {
    QAction* action = actions_.value(k.id);
    action->setText(action->text() + QLatin1Char('\t') +
                    QKeySequence(QString::fromLatin1(k.key)).toString(QKeySequence::NativeText));
  }
  actions_.value(kCmdSmoothFaces)->setCheckable(true);
  actions_.value(kCmdSmoothFaces)->setChecked(SmoothFaces());
  // The three breeding modes are one choice; the check shows the active run's.
  const QString savedMode = QSettings().value(QString::fromUtf8(kBreedingModeSetting)).toString();
  BreedingMode saved = kDefaultBreedingMode;
  if (BreedingModeNamed(savedMode.toUtf8().constData(), saved)) newRunMode_ = saved;
  auto* modes = new QActionGroup(this);
  for (const BreedingModeCommand& m : kBreedingModeCommands) {
    QAction* action = actions_.value(m.id);
    action->setCheckable(true);
    modes->addAction(action);
  }

  // Every command's keys, the one its menu item shows first: the program's own, the desktop's
  // standard keys, then the accelerator table's.
  QHash<int, QList<QKeySequence>> keys;
  auto addKey = [&keys](int id, const QKeySequence& key) {
    if (!key.isEmpty() && !keys[id].contains(key)) keys[id] << key;
  };
  for (const Accelerator& a : kProgramAccelerators)
    addKey(a.id, QKeySequence(QString::fromUtf8(a.keys)));
  for (const StandardKeyOf& s : kStandardKeys) {
    for (const QKeySequence& key : QKeySequence::keyBindings(s.key)) addKey(s.id, key);
  }
  for (const Accelerator& a : kAccelerators) addKey(a.id, QKeySequence(QString::fromUtf8(a.keys)));
  for (auto it = keys.begin(); it != keys.end(); ++it)
    actions_.value(it.key())->setShortcuts(it.value());
}

void CMainFrame::BuildMenus() {
  recentMenu_ = new QMenu(tr("最近使ったファイル(&R)"), this);
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentFilesMenu(); });
  FillRecentFilesMenu();
  // Builds the top-level entries of a menu table; popups nest until their end marker.
  auto build = [this](std::span<const MenuItem> table, QList<QAction*>* topLevel) {
    QList<QMenu*> open;
    for (const MenuItem& item : table) {
      if (item.kind == MenuItem::kPopup) {
        auto* menu = new QMenu(Translated("Menu", item.text), this);
        // What applies may have changed without a notice (a dialog, another program).
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
        if (open.isEmpty()) {
          topLevel->append(menu->menuAction());
        } else {
          open.last()->addMenu(menu);
        }
        open.append(menu);
      } else if (item.kind == MenuItem::kEnd) {
        open.removeLast();
      } else if (item.kind == MenuItem::kSeparator) {
        if (!open.isEmpty()) open.last()->addSeparator();
      } else if (item.id == kCmdRecentFiles) {
        if (!open.isEmpty()) open.last()->addMenu(recentMenu_);
      } else if (item.id == kCmdWindowList) {
        if (!open.isEmpty()) {
          windowMenu_ = open.last();
          connect(windowMenu_, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
        }
      } else if (open.isEmpty()) {
        topLevel->append(actions_.value(item.id));
      } else {
        open.last()->addAction(actions_.value(item.id));
      }
    }
  };
  build(kMainMenu, &mainMenu_);
  build(kDocumentMenu, &documentMenu_);
}

void CMainFrame::ShowMenuFor(QMdiSubWindow* active) {
  QMenuBar* bar = menuBar();
  bar->clear();
  for (QAction* action : active != nullptr ? documentMenu_ : mainMenu_) bar->addAction(action);
}

void CMainFrame::FillWindowMenu() {
  // The open runs, after the window commands; the active one ticked.
  for (QAction* action : windowListActions_) {
    windowMenu_->removeAction(action);
    delete action;
  }
  windowListActions_.clear();
  const QList<CChildFrame*> frames = ChildFrames();
  for (int i = 0; i < frames.size(); ++i) {
    CChildFrame* frame = frames.at(i);
    const QString title = frame->GetDocument() != nullptr ? frame->GetDocument()->DisplayTitle()
                                                          : frame->windowTitle();
    // Runs past the ninth have no mnemonic digit.
    const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title;
    auto* action = new QAction(text, windowMenu_);
    action->setCheckable(true);
    action->setChecked(frame == ActiveChildFrame());
    connect(action, &QAction::triggered, this, [this, frame] {
      if (ChildFrames().contains(frame)) mdiArea_->setActiveSubWindow(frame);
    });
    windowMenu_->addAction(action);
    windowListActions_ << action;
  }
}

void CMainFrame::UpdateFrameTitle() {
  CChildFrame* frame = ActiveChildFrame();
  UpdateCommandStates();
  if (frame != nullptr && frame->GetDocument() != nullptr && frame->isMaximized()) {
    // A maximised run's name in brackets, as the MDI area shows it, and only once: the area
    // appends " - [name]" to the title it found when the run was maximised, which already
    // named the run.
    setWindowTitle(QStringLiteral("%1 - [%2]")
                       .arg(QString::fromUtf8(kAppTitle), frame->GetDocument()->DisplayTitle()));
  } else if (frame != nullptr && frame->GetDocument() != nullptr) {
    setWindowTitle(QString::fromUtf8(kAppTitle) + QStringLiteral(" - ") +
                   frame->GetDocument()->DisplayTitle());
  } else {
    setWindowTitle(QString::fromUtf8(kAppTitle));
  }
}

CChildFrame* CMainFrame::ActiveChildFrame() const {
  return mdiArea_ != nullptr ? qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow()) : nullptr;
}

QList<CChildFrame*> CMainFrame::ChildFrames() const {
  QList<CChildFrame*> frames;
  if (mdiArea_ == nullptr) return frames;
  for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
    if (auto* frame = qobject_cast<CChildFrame*>(w)) frames << frame;
  }
  return frames;
}

CChildFrame* CMainFrame::AddDocumentFrame(std::unique_ptr<CMimicDoc> doc, const QString& title,
                                          const QString& path) {
  if (doc == nullptr || !doc->OnNewDocument()) return nullptr;
  hadDocument_ = true;
  doc->SetTitle(title);
  doc->SetPathName(path);
  auto* frame = new CChildFrame(std::move(doc), desktopWidth_, desktopHeight_);
  frame->setWindowTitle(title);
  mdiArea_->addSubWindow(frame);
  // After the MDI area's own title of a run maximised or restored (and after a title change of the
  // run itself, which it answers too).
  connect(frame, &QMdiSubWindow::windowStateChanged, this,
          [this] { QTimer::singleShot(0, this, [this] { UpdateFrameTitle(); }); });
  connect(frame, &QWidget::windowTitleChanged, this,
          [this] { QTimer::singleShot(0, this, [this] { UpdateFrameTitle(); }); });
  // Closing the last frame brings the main menu back.
  connect(frame, &QObject::destroyed, this, [this] {
    ShowMenuFor(mdiArea_->currentSubWindow());
    UpdateFrameTitle();
  });
  frame->show();
  if (isVisible()) FitToMdiArea(frame);
  mdiArea_->setActiveSubWindow(frame);
  ShowMenuFor(frame);
  UpdateFrameTitle();
  return frame;
}

CChildFrame* CMainFrame::OnFileNew() {
  const int number = untitledCount_ + 1;
  // Only the first run of the program ends it when its faces cannot be loaded: later, a run
  // that cannot start is refused alone and the open runs stay.
  std::unique_ptr<CMimicDoc> doc = CMimicDoc::Create(this, folders_.data.c_str(), !hadDocument_);
  if (doc != nullptr) doc->Run().SetBreedingMode(newRunMode_);
  CChildFrame* frame = AddDocumentFrame(
      std::move(doc), QString::fromUtf8(kDocumentName) + QString::number(number), QString());
  if (frame != nullptr) untitledCount_ = number;
  return frame;
}

CChildFrame* CMainFrame::AddRunFrame(std::unique_ptr<RunState> run, const QString& title) {
  return AddDocumentFrame(CMimicDoc::FromRun(this, std::move(run)), title, QString());
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& path) {
  // The run keeps the breeding mode it was saved with, so that it breeds on as it would have.
  OpenedRun opened = OpenRunFile(QFile::encodeName(path).constData(), folders_.data.c_str());
  if (opened.run == nullptr) {
    ShowAppMessage(this, opened.message, QMessageBox::Warning);
    return nullptr;
  }
  // The run the program started with, still untouched, gives way to the one opened.
  CChildFrame* untouched = nullptr;
  if (const QList<CChildFrame*> frames = ChildFrames(); frames.size() == 1) {
    const CMimicDoc* doc = frames.first()->GetDocument();
    if (doc != nullptr && doc->GetPathName().isEmpty() && !doc->IsModified() &&
        doc->Run().Newest() == 0 && doc->Run().MarkedCount() == 0) {
      untouched = frames.first();
    }
  }
  CChildFrame* frame = AddDocumentFrame(CMimicDoc::FromRun(this, std::move(opened.run)),
                                        QFileInfo(path).fileName(), path);
  if (frame != nullptr) {
    AddRecentFile(path);
    if (untouched != nullptr) untouched->close();
  }
  return frame;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!OpenableFiles(event->mimeData()).isEmpty() ||
      !PhotoRunStarter::PhotoFiles(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QStringList files = OpenableFiles(event->mimeData());
  // A photo dropped starts a run from its face (the first one, when several are dropped).
  const QStringList photos = PhotoRunStarter::PhotoFiles(event->mimeData());
  if (files.isEmpty() && photos.isEmpty()) return;
  event->acceptProposedAction();
  if (!photos.isEmpty()) {
    QTimer::singleShot(0, this, [this, photo = photos.first()] { photoStarter_->Start(photo); });
  }
  // After the drop has ended: opening may show a message box, which must not run inside the
  // drag's own event loop.
  QTimer::singleShot(0, this, [this, files] {
    for (const QString& path : files) OpenDocumentFile(path);
  });
}

void CMainFrame::OnFileOpen() {
  const QString path = QFileDialog::getOpenFileName(this, tr("開く"), RunFilesFolder(folders_),
                                                    Translated("Strings", kOpenFileFilters));
  if (!path.isEmpty()) OpenDocumentFile(path);
}

void CMainFrame::OnFileSave() {
  SaveDocument(ActiveChildFrame(), false);
}

void CMainFrame::OnFileSaveAs() {
  SaveDocument(ActiveChildFrame(), true);
}

bool CMainFrame::SaveDocument(CChildFrame* frame, bool askName) {
  if (frame == nullptr || frame->GetDocument() == nullptr) return false;
  CMimicDoc* doc = frame->GetDocument();
  QString path = doc->GetPathName();
  // A run opened from a run log is saved as a run file, under a name of its own.
  const bool runFile = path.endsWith(QLatin1Char('.') + QLatin1String(kRunFileSuffix));
  if (askName || path.isEmpty() || !runFile) {
    QFileDialog dialog(this, tr("名前を付けて保存"),
                       path.isEmpty() || !runFile
                           ? QDir(RunFilesFolder(folders_)).filePath(doc->GetTitle())
                           : path,
                       Translated("Strings", kRunFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(kRunFileSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first();
  }
  Message message;
  if (!doc->DoSave(path, &message)) {
    ShowAppMessage(this, message, QMessageBox::Warning);
    return false;
  }
  AddRecentFile(path);
  return true;
}

QStringList CMainFrame::RecentFiles() const {
  return QSettings().value(QString::fromUtf8(kRecentFilesSetting)).toStringList();
}

void CMainFrame::AddRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  const QString full = QFileInfo(path).absoluteFilePath();
  files.removeAll(full);
  files.prepend(full);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  QSettings().setValue(QString::fromUtf8(kRecentFilesSetting), files);
  FillRecentFilesMenu();
}

void CMainFrame::FillRecentFilesMenu() {
  recentMenu_->clear();
  const QStringList files = RecentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString& path = files.at(i);
    QAction* action =
        recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenDocumentFile(path); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

void CMainFrame::DocumentChanged() {
  UpdateFrameTitle();
}

void CMainFrame::UpdateCommandStates() {
  CChildFrame* frame = ActiveChildFrame();
  const CMimicDoc* doc = frame != nullptr ? frame->GetDocument() : nullptr;
  CommandContext context;
  context.run = doc != nullptr ? &doc->Run() : nullptr;
  context.runs = static_cast<int>(ChildFrames().size());
  for (const CommandRule& rule : kCommandRules) {
    if (QAction* action = actions_.value(rule.id)) action->setEnabled(rule.applies(context));
  }
  // The check mark and the pane tell how the run in front breeds (the mode new runs take when
  // none is open).
  const BreedingMode mode = context.run != nullptr ? context.run->Breeding() : newRunMode_;
  for (const BreedingModeCommand& m : kBreedingModeCommands) {
    if (QAction* action = actions_.value(m.id)) action->setChecked(m.mode == mode);
    if (m.mode == mode && breedingPane_ != nullptr) {
      breedingPane_->setText(Translated("CMainFrame", m.paneText));
      breedingPane_->setVisible(context.run != nullptr);
    }
  }
  if (markedPane_ != nullptr) {
    markedPane_->setVisible(context.run != nullptr);
    if (context.run != nullptr) {
      markedPane_->setText(tr("選択した顔: %1").arg(context.run->MarkedCount()));
    }
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  for (CChildFrame* frame : ChildFrames()) {
    if (!frame->close()) {
      event->ignore();
      return;
    }
  }
  QMainWindow::closeEvent(event);
}

void CMainFrame::OnFileExportAs() {
  CChildFrame* frame = ActiveChildFrame();
  if (frame == nullptr || frame->GetDocument() == nullptr) return;
  CMimicDoc* doc = frame->GetDocument();
  doc->ExportFaceAs(doc->Run().PreviewTarget());
}

bool CMainFrame::PrintActiveView(QPrinter& printer) {
  CChildFrame* frame = ActiveChildFrame();
  if (frame == nullptr) return false;
  QWidget* view = frame->GetActiveView();
  // The pane below the preview has no drawing of its own: the grid is printed for it.
  if (view != frame->PreviewView()) view = frame->PopulationView();
  if (auto* v = qobject_cast<CMimicView*>(view)) {
    v->Print(printer);
  } else {
    return false;
  }
  return true;
}

void CMainFrame::OnFilePrint() {
  if (ActiveChildFrame() == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  // Without a printer the dialog still offers printing into a PDF file, under its own name.
  // The name is absolute: the dialog would take a relative one from the home folder.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFileName(
        QDir(RunFilesFolder(folders_)).absoluteFilePath(QStringLiteral("Mimic.pdf")));
  }
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (PrintActiveView(printer) && !printer.outputFileName().isEmpty()) {
    // A file is not a sheet of paper in a tray: say where it went.
    statusBar()->showMessage(
        tr("「%1」に印刷しました")
            .arg(QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath())),
        10000);
  }
}

void CMainFrame::OnFilePrintPreview() {
  if (ActiveChildFrame() == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("印刷プレビュー"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* p) { PrintActiveView(*p); });
  // Large enough to read the page at once.
  dialog.resize(std::min(900, desktopWidth_), std::min(760, desktopHeight_));
  dialog.exec();
}

void CMainFrame::OnAppAbout() {
  CAboutDlg dialog(FolderSummary(), this);
  dialog.exec();
}

void CMainFrame::SetFolderRequest(const FolderRequest& request) {
  request_ = request;
  request_.savedOutput =
      QSettings().value(QString::fromUtf8(kOutputFolderSetting)).toString().toStdString();
  folders_ = ChooseWorkingFolders(request_, ProcessEnvironment);
}

QString CMainFrame::FolderSummary() const {
  QString text =
      tr("顔の読み込み元: %1\n書き出し先: %2\n系列ファイル: %3")
          .arg(Absolute(folders_.data), Absolute(folders_.output), Absolute(folders_.runs));
  if (!request_.output.empty()) {
    text += tr("\n書き出し先はコマンド行の --output で指定されています。");
  } else if (folders_.projectFolder) {
    text +=
        tr("\nData フォルダのあるフォルダで起動したので、そこの Data と Output を使います"
           "（Output は作られません）。");
  } else if (folders_.makeOutput) {
    text += tr("\n書き出し先のフォルダは初めての書き出しで作られます。");
  }
  return text;
}

void CMainFrame::OnPreferences() {
  const QString saved = QString::fromStdString(request_.savedOutput);
  const QString defaultFolder =
      QString::fromStdString(UserFolder("PICTURES", "Pictures", ProcessEnvironment) + "/Mimic");
  QString inUse = tr("いま使っているフォルダ:\n") + FolderSummary();
  if (folders_.projectFolder || !request_.output.empty()) {
    inUse +=
        tr("\nここでの設定は、Data フォルダのないフォルダから --output なしで"
           "起動したときに使われます。");
  }
  CPreferencesDlg dialog(saved, defaultFolder, inUse, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QSettings().setValue(QString::fromUtf8(kOutputFolderSetting), dialog.SavedFolder());
  request_.savedOutput = dialog.SavedFolder().toStdString();
  folders_ = ChooseWorkingFolders(request_, ProcessEnvironment);
}

void CMainFrame::TileRuns() {
  QList<CChildFrame*> frames;
  for (CChildFrame* frame : ChildFrames()) {
    if (!frame->isMinimized()) frames << frame;
  }
  const QSize area = mdiArea_->viewport()->size();
  const int n = static_cast<int>(frames.size());
  if (n == 0 || area.width() <= 0 || area.height() <= 0) return;
  // A run's grid takes about four fifths of its width, beside the preview's column, and its
  // height less the title bar; its cells are the smaller of a sixth of the one and a quarter of
  // the other (ComputeGridGeometry).
  constexpr int kTitleBar = 30;
  int bestColumns = 1;
  int bestCell = -1;
  for (int columns = 1; columns <= n; ++columns) {
    const int rows = (n + columns - 1) / columns;
    const int cell = std::min(area.width() / columns * 4 / 5 / kGridColumns,
                              (area.height() / rows - kTitleBar) / kGridRows);
    if (cell > bestCell) {
      bestCell = cell;
      bestColumns = columns;
    }
  }
  const int rows = (n + bestColumns - 1) / bestColumns;
  const int width = area.width() / bestColumns;
  const int height = area.height() / rows;
  for (int i = 0; i < n; ++i) {
    CChildFrame* frame = frames.at(i);
    if (frame->isMaximized()) frame->showNormal();
    frame->setGeometry((i % bestColumns) * width, (i / bestColumns) * height, width, height);
  }
}

void CMainFrame::CyclePane(int step) {
  CChildFrame* frame = ActiveChildFrame();
  if (frame == nullptr || frame->GetDocument() == nullptr) return;
  QWidget* pane = frame->OuterSplitter()->GetActivePane();
  CMimicDoc* doc = frame->GetDocument();
  int n = 0;
  for (int i = 0; i < kViewCount; ++i) {
    if (doc->View(static_cast<ActiveView>(i)) == pane) n = i;
  }
  doc->SwitchActiveView(static_cast<ActiveView>((n + step + kViewCount) % kViewCount));
}

void CMainFrame::OnColorCommand(int commandId) {
  // The colours are the run's, whichever of its panes is active (the pointer may have crossed
  // the preview on its way to the menu bar).
  CChildFrame* frame = ActiveChildFrame();
  if (frame == nullptr || frame->PopulationView() == nullptr) return;
  frame->PopulationView()->OnColorCommand(commandId);
}

void CMainFrame::OnGridCommand(int commandId) {
  // The run's commands act on its grid, whichever pane is active.
  CChildFrame* frame = ActiveChildFrame();
  CChild1View* grid = frame != nullptr ? frame->PopulationView() : nullptr;
  if (grid == nullptr) return;
  struct KeyCommand {
    int id;
    GridKey key;
  };
  static constexpr KeyCommand kKeyCommands[] = {
      {kCmdBreed, GridKey::kEnter},
      {kCmdOlderGeneration, GridKey::kUp},
      {kCmdNewerGeneration, GridKey::kDown},
  };
  for (const KeyCommand& k : kKeyCommands) {
    if (k.id == commandId) grid->OnGridKey(k.key);
  }
  if (commandId == kCmdMarkFocused) grid->MarkFocusCell();
  if (commandId == kCmdOutputFocused) grid->OutputFocusCell();
  if (commandId == kCmdClearMarks && frame->GetDocument() != nullptr) {
    frame->GetDocument()->ClearMarks();
  }
}

void CMainFrame::OpenMenuBar() {
  // F10 opens the first menu; the arrow keys go on from there.
  const QList<QAction*> menus = menuBar()->actions();
  if (!menus.isEmpty()) menuBar()->setActiveAction(menus.first());
}

void CMainFrame::OnCommand(int commandId) {
  switch (commandId) {
    case kCmdNew:
      OnFileNew();
      break;
    case kCmdOpen:
      OnFileOpen();
      break;
    case kCmdSave:
      OnFileSave();
      break;
    case kCmdSaveAs:
      OnFileSaveAs();
      break;
    case kCmdUndo:
    case kCmdRedo:
      if (CChildFrame* frame = ActiveChildFrame(); frame != nullptr && frame->GetDocument()) {
        if (commandId == kCmdUndo) {
          frame->GetDocument()->Undo();
        } else {
          frame->GetDocument()->Redo();
        }
      }
      break;
    case kCmdPrint:
      OnFilePrint();
      break;
    case kCmdPrintPreview:
      OnFilePrintPreview();
      break;
    case kCmdHelpManual:
      ShowManual(this, manualCandidates_);
      break;
    case kCmdExportAs:
      OnFileExportAs();
      break;
    case kCmdCopy:
      if (CChildFrame* frame = ActiveChildFrame(); frame != nullptr && frame->GetDocument()) {
        frame->GetDocument()->CopyFace(frame->GetDocument()->Run().PreviewTarget());
      }
      break;
    case kCmdSmoothFaces:
      SetSmoothFaces(actions_.value(kCmdSmoothFaces)->isChecked());
      // Every run's views draw again, at the new sampling.
      for (CChildFrame* frame : ChildFrames()) {
        if (CMimicDoc* doc = frame->GetDocument()) {
          for (ActiveView v : {ActiveView::kPopulation, ActiveView::kPreview})
            doc->InvalidateView(v);
        }
      }
      break;
    case kCmdAbout:
      OnAppAbout();
      break;
    case kCmdPreferences:
      OnPreferences();
      break;
    case kCmdNextPane:
      CyclePane(1);
      break;
    case kCmdPreviousPane:
      CyclePane(-1);
      break;
    case kCmdToggleToolbar:
      toolBar_->setVisible(!toolBar_->isVisible());
      break;
    case kCmdToggleStatusBar:
      statusBar()->setVisible(!statusBar()->isVisible());
      actions_.value(kCmdToggleStatusBar)->setChecked(statusBar()->isVisible());
      break;
    case kCmdBreedGuided:
    case kCmdBreedClassic:
    case kCmdBreedNatural:
      for (const BreedingModeCommand& m : kBreedingModeCommands) {
        if (m.id == commandId) SetBreedingMode(m.mode);
      }
      break;
    case kCmdClose:
      if (CChildFrame* frame = ActiveChildFrame()) frame->close();
      break;
    case kCmdExit:
      close();
      break;
    case kCmdTile:
      TileRuns();
      break;
    case kCmdCascade:
      mdiArea_->cascadeSubWindows();
      break;
    case kCmdNextWindow:
      mdiArea_->activateNextSubWindow();
      break;
    case kCmdPreviousWindow:
      mdiArea_->activatePreviousSubWindow();
      break;
    case kCmdMenuBar:
      OpenMenuBar();
      break;
    case kCmdMarkFocused:
    case kCmdClearMarks:
    case kCmdBreed:
    case kCmdOlderGeneration:
    case kCmdNewerGeneration:
    case kCmdOutputFocused:
      OnGridCommand(commandId);
      break;
    default:
      if (commandId >= kCmdColorLine && commandId <= kCmdColorReset) OnColorCommand(commandId);
      break;
  }
}

void CMainFrame::SetBreedingMode(BreedingMode mode) {
  newRunMode_ = mode;
  QSettings().setValue(QString::fromUtf8(kBreedingModeSetting),
                       QString::fromUtf8(BreedingModeName(mode)));
  // Only the active run changes: each run breeds as it was told, and the check always shows
  // the run in front.
  if (CChildFrame* frame = ActiveChildFrame()) {
    if (CMimicDoc* doc = frame->GetDocument()) doc->Run().SetBreedingMode(mode);
  }
  UpdateCommandStates();
}

void CMainFrame::SetGenerationPaneText(const QString& text) {
  // The pane asks for kStatusPaneWidth (StatusPane), as far as the window has room for it.
  generationPane_->setText(text);
}

QRect CMainFrame::DesktopRect() const {
  return fromScreen_ ? DesktopArea() : QRect(0, 0, desktopWidth_, desktopHeight_);
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The decorations' size is known once the window manager has framed the window: now, or a
  // moment later.
  QTimer::singleShot(0, this, [this] { FitToDesktop(); });
  QTimer::singleShot(400, this, [this] { FitToDesktop(); });
}

void CMainFrame::FitToDesktop() {
  if (!isVisible() || isMaximized() || isFullScreen()) return;
  const QRect area = DesktopRect();
  const QSize margins = frameGeometry().size() - geometry().size();
  const QSize fitted = FitWindowSize(size(), margins, area.size());
  if (fitted != size()) resize(fitted);
  if (!area.contains(frameGeometry())) move(area.topLeft());
  for (CChildFrame* frame : ChildFrames()) FitToMdiArea(frame);
}

void CMainFrame::FitToMdiArea(CChildFrame* frame) {
  if (frame == nullptr || mdiArea_ == nullptr || frame->isMaximized()) return;
  const QSize area = mdiArea_->viewport()->size();
  if (area.width() <= 1 || area.height() <= 1) return;
  const QSize fitted = frame->size().boundedTo(area);
  if (fitted != frame->size()) frame->resize(fitted);
  QPoint at = frame->pos();
  at.setX(std::clamp(at.x(), 0, area.width() - fitted.width()));
  at.setY(std::clamp(at.y(), 0, area.height() - fitted.height()));
  if (at != frame->pos()) frame->move(at);
}

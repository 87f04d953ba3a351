// Application start-up.
#include "CMimicApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "CMainFrame.h"
#include "Resource.h"
#include "SettingsFiles.h"

CMimicApp::CMimicApp() = default;
CMimicApp::~CMimicApp() = default;

void CMimicApp::SetApplicationNames() {
  // The names identify the program to Qt: its settings file, --version, the desktop entry.
  QCoreApplication::setOrganizationName(QString::fromUtf8(kSettingsKey));
  QCoreApplication::setApplicationName(QString::fromUtf8(kAppTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(MIMIC_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId));
}

bool CMimicApp::InitInstance(const QStringList& arguments) {
  SetApplicationNames();
  ProgramOptions options;
  if (ParseProgramArguments(arguments, options).kind != CommandLineOutcome::kRun) return false;
  return InitInstanceFrom(options);
}

bool CMimicApp::InitInstanceFrom(const ProgramOptions& options) {
  SetApplicationNames();
  // Before anything reads a setting: a settings file that would block or never end is passed
  // over, said once on stderr.
  for (const QString& file : GuardSettingsFiles()) {
    const QString text = QCoreApplication::translate(
        "CMimicApp",
        "設定ファイル「%1」は通常のファイルでないか大きすぎるため、読みません。"
        "今回の設定は保存されません\n");
    std::fputs(("mimic: " + text.arg(file)).toLocal8Bit().constData(), stderr);
  }
  mainFrame_ = std::make_unique<CMainFrame>();
  mainFrame_->SetFolderRequest({options.data.toStdString(), options.output.toStdString(), "",
                                InstalledDataFolder(ExecutablePath())});
  // A new document or the named file; a run that cannot be loaded has ended the process.
  if (!options.file.isEmpty()) {
    mainFrame_->OpenDocumentFile(options.file);
  } else {
    mainFrame_->OnFileNew();
  }
  mainFrame_->show();
  return true;
}

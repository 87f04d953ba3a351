// Application start-up.
#include "CMimicApp.h"

#include <QCoreApplication>

#include "CMainFrame.h"
#include "Resource.h"

CMimicApp::CMimicApp() = default;
CMimicApp::~CMimicApp() = default;

bool CMimicApp::InitInstance(const QStringList& arguments) {
  // Settings are never read or written; the names only identify the program to Qt.
  QCoreApplication::setOrganizationName(QString::fromUtf8(kSettingsKey));
  QCoreApplication::setApplicationName(QString::fromUtf8(kAppTitle));

  mainFrame_ = std::make_unique<CMainFrame>();
  // A new document or the named file; a run that cannot be loaded has ended the process.
  if (arguments.size() > 1) {
    mainFrame_->OpenDocumentFile(arguments.at(1));
  } else {
    mainFrame_->OnFileNew();
  }
  mainFrame_->show();
  return true;
}

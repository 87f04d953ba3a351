// The application object: starts the main frame and opens the first document.
#pragma once

#include <QStringList>
#include <memory>

class CMainFrame;

class CMimicApp {
 public:
  CMimicApp();
  ~CMimicApp();

  // Creates and shows the main frame, then carries out the command line: no argument opens a
  // new document, a file name opens a document named after it. False if start-up failed.
  bool InitInstance(const QStringList& arguments);
  CMainFrame* MainWindow() const { return mainFrame_.get(); }

 private:
  std::unique_ptr<CMainFrame> mainFrame_;
};

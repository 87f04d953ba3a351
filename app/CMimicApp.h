// The application object: starts the main frame and opens the first document.
#pragma once

#include <QStringList>
#include <memory>

#include "ProgramOptions.h"

class CMainFrame;

class CMimicApp {
 public:
  CMimicApp();
  ~CMimicApp();

  // Creates and shows the main frame, chooses the working folders, then carries out the command
  // line: no file opens a new document, a file name opens a document named after it. False if
  // start-up failed.
  bool InitInstanceFrom(const ProgramOptions& options);
  // The same from the arguments; false also when they are not a command line to run.
  bool InitInstance(const QStringList& arguments);
  CMainFrame* MainWindow() const { return mainFrame_.get(); }
  // Organisation, name, version and desktop entry of the program, for Qt.
  static void SetApplicationNames();

 private:
  std::unique_ptr<CMainFrame> mainFrame_;
};

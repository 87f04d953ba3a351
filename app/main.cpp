// The program's entry: the Qt application, the application object and the message loop.
#include <QApplication>

#include "CMimicApp.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  CMimicApp app;
  if (!app.InitInstance(QApplication::arguments())) return 0;
  return QApplication::exec();
}

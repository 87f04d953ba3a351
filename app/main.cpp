// The program's entry: the command line, the Qt application, the application object and the
// message loop.
#include <QApplication>
#include <cstdio>

#include "CMimicApp.h"
#include "Language.h"
#include "ProgramIcon.h"
#include "ProgramOptions.h"

namespace {

// Help and version text to stdout, a command-line error to stderr; the outcome's exit code.
int Answer(const CommandLineOutcome& outcome) {
  const QByteArray text = outcome.text.toLocal8Bit();
  std::FILE* stream = outcome.kind == CommandLineOutcome::kError ? stderr : stdout;
  if (outcome.kind == CommandLineOutcome::kError) std::fputs("mimic: ", stream);
  std::fputs(text.constData(), stream);
  return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions options;
  if (AsksForHelpOrVersion(argc, argv)) {
    // Without the window system: help and version work where there is no display.
    QCoreApplication core(argc, argv);
    CMimicApp::SetApplicationNames();
    const CommandLineOutcome outcome =
        ParseProgramArguments(QCoreApplication::arguments(), options);
    // An error may be a window-system option that only QApplication knows: decided below.
    if (outcome.kind == CommandLineOutcome::kHelp || outcome.kind == CommandLineOutcome::kVersion) {
      return Answer(outcome);
    }
  }
  QApplication qtApp(argc, argv);  // takes the window system's own options off the list
  CMimicApp::SetApplicationNames();
  QApplication::setWindowIcon(ProgramIcon());
  const CommandLineOutcome outcome = ParseProgramArguments(QApplication::arguments(), options);
  if (outcome.kind != CommandLineOutcome::kRun) return Answer(outcome);
  // Before the first window: every text is translated as it is made.
  UiLanguage language = LanguageOfLocale(QLocale::system());
  if (!options.language.isEmpty()) LanguageFromName(options.language, &language);
  InstallTranslations(language);
  CMimicApp app;
  if (!app.InitInstanceFrom(options)) return 0;
  return QApplication::exec();
}

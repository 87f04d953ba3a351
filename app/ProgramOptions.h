// The program's command line: --data, --output, --lang, --help, --version and an optional file
// that is opened as the first run.
#pragma once

#include <QString>
#include <QStringList>

struct ProgramOptions {
  QString data;      // --data DIR; empty when not given
  QString output;    // --output DIR; empty when not given
  QString file;      // the file named on the command line; empty for a new run
  QString language;  // --lang ja|en; empty: chosen by the locale
};

// What the command line asks for. kRun starts the program; the others end it at once with
// `exitCode` after printing `text` (to stdout for help and version, to stderr for an error).
struct CommandLineOutcome {
  enum Kind { kRun, kHelp, kVersion, kError };
  Kind kind = kRun;
  int exitCode = 0;  // 0, or 2 for a bad command line
  QString text;
};

// Reads `arguments` (QCoreApplication::arguments(): the window system's own options are gone).
CommandLineOutcome ParseProgramArguments(const QStringList& arguments, ProgramOptions& options);

// True when argv asks only for help or the version, which must work without a display: the
// caller then answers with a QCoreApplication instead of starting the window system.
bool AsksForHelpOrVersion(int argc, const char* const* argv);

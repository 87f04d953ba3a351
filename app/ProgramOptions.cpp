// Reading the program's command line with QCommandLineParser.
#include "ProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

#include "Language.h"

namespace {

// Sorts an argument list into a run with filled options, or a text and exit code to end with. The
// checks run in order: syntax, help, version, empty folder names, language. The first that applies
// returns, and the options are written after the last one. A plain scan of argv, needing no Qt
// object, lets main choose its application object before the full parse.
constexpr int kExitUsage = 2;

const char* const kDescription =
    "Draws cartoon faces and breeds them by eye.\n"
    "\n"
    "Started in a folder that holds Data/, it reads the starting faces from Data/ and exports\n"
    "into Output/ there (which must exist). Elsewhere it reads the installed starting faces and\n"
    "exports into the Pictures folder's Mimic/ (made on the first export) or the folder chosen\n"
    "in the settings dialog; run files are offered in the Documents folder.";

}  // namespace

CommandLineOutcome ParseProgramArguments(const QStringList& arguments, ProgramOptions& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(kDescription));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption data(QStringLiteral("data"),
                                QStringLiteral("Read the starting faces from <dir>."),
                                QStringLiteral("dir"));
  const QCommandLineOption output(QStringLiteral("output"),
                                  QStringLiteral("Export into <dir>, which must exist."),
                                  QStringLiteral("dir"));
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QStringLiteral("Show the windows in <lang>: ja (Japanese) or en (English). By default "
                     "Japanese in a Japanese or C locale, English in any other."),
      QStringLiteral("lang"));
  parser.addOption(data);
  parser.addOption(output);
  parser.addOption(language);
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QStringLiteral("A run file (.mimic) or an exported run log (Rireki.txt) to open."),
      QStringLiteral("[file]"));

  CommandLineOutcome outcome;
  const QString usageHint =
      QStringLiteral("\nTry '%1 --help'.\n").arg(QCoreApplication::applicationName().toLower());
  // parse() reports a bad line back, where process() would print and exit by itself. Unknown
  // options and missing values end here.
  if (!parser.parse(arguments)) {
    outcome.kind = CommandLineOutcome::kError;
    outcome.exitCode = kExitUsage;
    outcome.text = parser.errorText() + usageHint;
    return outcome;
  }
  // addHelpOption() also registers --help-all, which its returned option doesn't cover, hence the
  // test by name.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    outcome.kind = CommandLineOutcome::kHelp;
    outcome.text = parser.helpText();
    return outcome;
  }
  if (parser.isSet(version)) {
    outcome.kind = CommandLineOutcome::kVersion;
    outcome.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                   QCoreApplication::applicationVersion() + QLatin1Char('\n');
    return outcome;
  }
  // The first file is opened; further ones are ignored.
  const QStringList files = parser.positionalArguments();
  // value() is empty for an absent option too, so without isSet() a plain start would be refused,
  // and without this loop --data "" would pass for "not given".
  for (const QCommandLineOption* folder : {&data, &output}) {
    if (parser.isSet(*folder) && parser.value(*folder).isEmpty()) {
      outcome.kind = CommandLineOutcome::kError;
      outcome.exitCode = kExitUsage;
      outcome.text =
          QStringLiteral("--%1: the folder name is empty.").arg(folder->names().first()) +
          usageHint;
      return outcome;
    }
  }
  UiLanguage chosen;
  // Checks the name only: the decoded value is dropped, and main decodes options.language again.
  if (parser.isSet(language) && !LanguageFromName(parser.value(language), &chosen)) {
    outcome.kind = CommandLineOutcome::kError;
    outcome.exitCode = kExitUsage;
    outcome.text =
        QStringLiteral("--lang: '%1' is neither ja nor en.").arg(parser.value(language)) +
        usageHint;
    return outcome;
  }
  // All four fields are assigned together, so a refused line leaves options as it was and a second
  // parse into the same object keeps nothing of the first.
  options.language = parser.value(language);
  options.data = parser.value(data);
  options.output = parser.value(output);
  options.file = files.isEmpty() ? QString() : files.first();
  return outcome;
}

// A match is a hint for the full parse to settle: "-- --help" gives true although the parser sees
// a file name there. Whole words are compared, so joined short options such as -hv don't match.
bool AsksForHelpOrVersion(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* name : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], name) == 0) return true;
    }
  }
  return false;
}

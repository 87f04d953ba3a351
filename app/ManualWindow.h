// The manual (docs/MANUAL.md made into HTML at build time): where the program finds it, and the
// window F1 shows it in.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The manual's folder name and page, under share/mimic/ when installed and beside the program
// in the build tree.
inline constexpr const char* kManualFolder = "manual";
inline constexpr const char* kManualPage = "index.html";
// The Japanese page beside it, shown while the program speaks Japanese.
inline constexpr const char* kManualPageJapanese = "index.ja.html";

// The places the manual's page is looked for, in order: installed beside bin/
// (<prefix>/share/mimic/manual), beside the program (the build tree's app/manual), then
// builtFolder (the build tree's manual, for programs run from elsewhere in it; may be empty).
QStringList ManualCandidates(const QString& executablePath, const QString& builtFolder);
// The first candidate that exists, or an empty string.
QString FindManual(const QStringList& candidates);

// The page in the program's language beside a found English page (the English one when there is
// none).
QString PageInLanguage(const QString& englishPage);

// Shows the manual's page in the program's language in a window of its own (one per program,
// raised when open again; inside the screen the parent is on; Escape or Ctrl+W closes it), or a
// message naming where it was looked for. Returns the window, or nullptr.
QWidget* ShowManual(QWidget* parent, const QStringList& candidates);

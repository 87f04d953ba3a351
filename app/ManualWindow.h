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

// The places the manual's page is looked for, in order: installed beside bin/
// (<prefix>/share/mimic/manual), beside the program (the build tree's app/manual), then
// builtFolder (the build tree's manual, for programs run from elsewhere in it; may be empty).
QStringList ManualCandidates(const QString& executablePath, const QString& builtFolder);
// The first candidate that exists, or an empty string.
QString FindManual(const QStringList& candidates);

// Shows the manual's page in a window of its own (one per program, raised when open again), or
// a message naming where it was looked for. Returns the window, or nullptr.
QWidget* ShowManual(QWidget* parent, const QStringList& candidates);

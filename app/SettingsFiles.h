// The settings files (the recent files, the folders, the switches) read through the same checks
// as every file from outside, before Qt opens them.
#pragma once

#include <QString>
#include <QStringList>

// The largest settings file read; a real one is under 2 kB.
inline constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// Qt's settings files of the program, the user's and the system-wide ones.
QStringList SettingsFilePaths();

// Looks at the settings files without opening them. A scope whose file is not a regular file
// (a FIFO would block the start, a link to a device would be read endlessly) or is larger than
// kMaxSettingsBytes is moved to an empty folder of this session, so the program starts with its
// defaults there and the file stays untouched. Returns the refused files (empty when none).
// Called once the application's names are set, before the first QSettings.
QStringList GuardSettingsFiles();

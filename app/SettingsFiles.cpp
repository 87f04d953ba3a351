// Checking the settings files before Qt reads them.
#include "SettingsFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "RegularFile.h"

namespace {

// Qt's layout of the settings on Unix: <folder>/<organisation>/<application>.conf and the
// organisation's <folder>/<organisation>.conf, in the user's and in the system's folder.
QStringList FilesIn(const QString& folder) {
  QString org = QCoreApplication::organizationName();
  if (org.isEmpty()) org = QStringLiteral("Unknown Organization");  // as Qt names it then
  const QString app = QCoreApplication::applicationName();
  return {folder + u'/' + org + u'/' + app + QStringLiteral(".conf"),
          folder + u'/' + org + QStringLiteral(".conf")};
}

QString UserFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SystemFolder() {
  return QLibraryInfo::path(QLibraryInfo::SettingsPath);
}

// The names of those files that fail the checks of a file from outside.
QStringList Refused(const QStringList& files) {
  QStringList refused;
  for (const QString& file : files) {
    if (!IsAbsentOrRegularFile(QFile::encodeName(file).constData(), kMaxSettingsBytes)) {
      refused << file;
    }
  }
  return refused;
}

// An empty folder for the session's settings, removed when the program ends.
QString SessionFolder() {
  static QTemporaryDir folder;
  return folder.path();
}

}  // namespace

QStringList SettingsFilePaths() {
  return FilesIn(UserFolder()) + FilesIn(SystemFolder());
}

QStringList GuardSettingsFiles() {
  QStringList refused;
  const struct {
    QSettings::Scope scope;
    QString folder;
  } scopes[] = {{QSettings::UserScope, UserFolder()}, {QSettings::SystemScope, SystemFolder()}};
  for (const auto& s : scopes) {
    const QStringList bad = Refused(FilesIn(s.folder));
    if (bad.isEmpty()) continue;
    QSettings::setPath(QSettings::NativeFormat, s.scope, SessionFolder());
    refused << bad;
  }
  return refused;
}

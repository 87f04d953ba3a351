// The manual's window and where its page is found.
#include "ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "AppMessages.h"

QStringList ManualCandidates(const QString& executablePath, const QString& builtFolder) {
  const QString bin = QFileInfo(executablePath).absolutePath();
  const QString page = QString::fromLatin1(kManualPage);
  const QString folder = QString::fromLatin1(kManualFolder);
  QStringList candidates;
  candidates << QDir::cleanPath(bin + QStringLiteral("/../share/mimic/") + folder + u'/' + page);
  candidates << QDir::cleanPath(bin + u'/' + folder + u'/' + page);
  if (!builtFolder.isEmpty()) candidates << QDir::cleanPath(builtFolder + u'/' + page);
  return candidates;
}

QString FindManual(const QStringList& candidates) {
  for (const QString& path : candidates) {
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}

QWidget* ShowManual(QWidget* parent, const QStringList& candidates) {
  const QString page = FindManual(candidates);
  if (page.isEmpty()) {
    const QString text = QCoreApplication::translate("Manual", "マニュアルが見つかりません:\n%1")
                             .arg(candidates.join(u'\n'));
    ShowAppMessage(parent, text, QMessageBox::Warning);
    return nullptr;
  }
  // One window for the program's life; F1 again brings it to the front.
  static QPointer<QTextBrowser> window;
  if (window == nullptr) {
    window = new QTextBrowser(parent);
    window->setObjectName(QStringLiteral("manual"));
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("Manual", "Mimic マニュアル"));
    // Links to other sites open in the desktop's browser; the manual's own sections here.
    window->setOpenExternalLinks(true);
    window->resize(720, 640);
  }
  window->setSource(QUrl::fromLocalFile(page));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// The manual's window and where its page is found.
#include "ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "AppMessages.h"
#include "Language.h"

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

QString PageInLanguage(const QString& englishPage) {
  if (CurrentLanguage() != UiLanguage::kJapanese) return englishPage;
  const QString japanese =
      QFileInfo(englishPage).absolutePath() + u'/' + QString::fromLatin1(kManualPageJapanese);
  return QFileInfo(japanese).isFile() ? japanese : englishPage;
}

QWidget* ShowManual(QWidget* parent, const QStringList& candidates) {
  const QString found = FindManual(candidates);
  const QString page = found.isEmpty() ? found : PageInLanguage(found);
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
    // The keys that close a document window close the manual too.
    for (const QKeySequence& key : QList<QKeySequence>{QKeySequence(Qt::Key_Escape)} +
                                       QKeySequence::keyBindings(QKeySequence::Close)) {
      auto* close = new QShortcut(key, window);
      QObject::connect(close, &QShortcut::activated, window.data(), &QWidget::close);
    }
    // As large as it reads well, and never past the screen's work area (decorations included).
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr
                                ? parent->screen()
                                : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    constexpr int kDecorations = 40;  // title bar and frame a window manager adds, at most
    const QSize size(std::min(720, area.width() - kDecorations),
                     std::min(640, area.height() - 2 * kDecorations));
    window->resize(size);
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + std::max(kDecorations, (area.height() - size.height()) / 2));
  }
  window->setSource(QUrl::fromLocalFile(page));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

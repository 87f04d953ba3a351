// manualgen: docs/MANUAL.md made into the HTML page the program's F1 shows (and a browser can
// open), with the pictures it shows copied beside it. Usage: manualgen MANUAL.md OUTDIR [PAGE]
// (PAGE: the page's file name, index.html unless given)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>

#include "ManualWindow.h"

namespace {
constexpr int kPictureWidth = 640;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: manualgen MANUAL.md OUTDIR [PAGE]\n");
    return 2;
  }
  // Qt's text document needs the application's fonts; no screen is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "manualgen: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument document;
  // The page names a generic family, not the fonts of the machine that built it.
  document.setDefaultFont(QFont(QStringLiteral("sans-serif"), 11));
  // Markdown joins a paragraph's lines with a space, which Japanese text does not have between
  // its words: a line break after a Japanese character joins the next line's text directly.
  QString markdown = QString::fromUtf8(in.readAll());
  markdown.replace(
      QRegularExpression(QStringLiteral("([\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}])\\n[ \\t]*"
                                        "(?=[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}A-Za-z0-9(`])")),
      QStringLiteral("\\1"));
  document.setMarkdown(markdown);
  const QString title = document.metaInformation(QTextDocument::DocumentTitle);
  if (title.isEmpty()) {
    document.setMetaInformation(QTextDocument::DocumentTitle, document.begin().text());
  }

  // The pictures the manual shows, from beside the Markdown file to beside the page.
  const QString sourceDir = QFileInfo(source).absolutePath();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QString name = format.toImageFormat().name();
      if (name.contains(u':') || name.startsWith(u'/')) continue;  // not a file of ours
      // A screenshot shown at a readable width in the window and in a browser, not its own.
      const QImage picture(sourceDir + u'/' + name);
      if (!picture.isNull() && picture.width() > kPictureWidth) {
        QTextImageFormat sized = format.toImageFormat();
        sized.setWidth(kPictureWidth);
        sized.setHeight(double(picture.height()) * kPictureWidth / picture.width());
        QTextCursor cursor(&document);
        cursor.setPosition(it.fragment().position());
        cursor.setPosition(it.fragment().position() + it.fragment().length(),
                           QTextCursor::KeepAnchor);
        cursor.setCharFormat(sized);
      }
      const QString to = outDir + u'/' + name;
      QDir().mkpath(QFileInfo(to).absolutePath());
      QFile::remove(to);
      if (!QFile::copy(sourceDir + u'/' + name, to)) {
        std::fprintf(stderr, "manualgen: cannot copy the picture %s\n", qPrintable(name));
        return 1;
      }
    }
  }

  const QString page =
      argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString::fromLatin1(kManualPage);
  QFile out(outDir + u'/' + page);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(document.toHtml().toUtf8()) < 0 || !out.flush()) {
    std::fprintf(stderr, "manualgen: cannot write %s\n", qPrintable(out.fileName()));
    return 1;
  }
  return 0;
}

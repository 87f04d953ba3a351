// icongen: the program's icons drawn from one of its starting faces, on a transparent ground:
// PNGs of the usual theme sizes (drawn four times larger and scaled down smoothly, so small
// sizes are antialiased) and a scalable SVG.
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FaceRenderer.h"
#include "Layout.h"
#include "PainterSurface.h"
#include "RunState.h"

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kSupersampling = 4;
constexpr int kSvgSide = 256;

// The head fills the square: the face frame drawn larger than the icon and lowered a little so
// the hair's top and the chin stay inside while the shoulders are cut.
constexpr double kFaceScale = 1.12;
constexpr double kCentreDown = 0.565;

void DrawIcon(const Individual& face, QPainter& painter, int side, int lineWidth) {
  Individual copy = face;  // drawing rewrites the record's absolute sets
  PainterSurface surface(painter);
  DrawIndividual(copy, surface, side / 2.0, side * kCentreDown, int(side * kFaceScale), lineWidth);
}

bool WritePng(const Individual& face, int side, const QString& path) {
  const int big = side * kSupersampling;
  QImage image(big, big, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    DrawIcon(face, painter, big, LineWidthForSize(side) * kSupersampling);
  }
  return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .save(path, "PNG");
}

bool WriteSvg(const Individual& face, const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSvgSide, kSvgSide));
  svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
  svg.setResolution(96);  // 256 px wide at the usual screen density
  svg.setTitle(QStringLiteral("Mimic"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  DrawIcon(face, painter, kSvgSide, LineWidthForSize(kSvgSide));
  return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: icongen DATA_DIR FACE OUT_DIR\n", stderr);
    return 2;
  }
  auto run = std::make_unique<RunState>(argv[1]);  // the archive's room: never on the stack
  if (run->LoadError()) {
    // A build tool: the message's code is enough to find the file at fault.
    std::fprintf(stderr, "icongen: cannot load the starting faces (%s)\n",
                 ShapeOf(run->LoadError().Id()).code);
    return 1;
  }
  const int position = std::atoi(argv[2]);
  if (position < 0 || position >= kPageSize) {
    std::fputs("icongen: FACE is a position 0..23 of the starting faces\n", stderr);
    return 2;
  }
  const Individual& face = run->archive.At(0, position);
  const QString out = QString::fromLocal8Bit(argv[3]);
  for (int side : kIconSizes) {
    if (!WritePng(face, side, out + QStringLiteral("/%1.png").arg(side))) {
      std::fprintf(stderr, "icongen: cannot write the %d px icon\n", side);
      return 1;
    }
  }
  if (!WriteSvg(face, out + QStringLiteral("/scalable.svg"))) {
    std::fputs("icongen: cannot write the SVG icon\n", stderr);
    return 1;
  }
  return 0;
}

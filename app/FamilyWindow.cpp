// The family window: ancestors found through the archive's lineage, each drawn small by the
// raster surface, laid out a row per generation.
#include "FamilyWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "CMimicDoc.h"
#include "FaceRegionLabels.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "RasterImage.h"
#include "RecordLineage.h"
#include "SmoothSurface.h"
#include "ViewOptions.h"

namespace {

constexpr int kGap = 16;          // between faces of a row
constexpr int kRowGap = 44;       // between rows, where the lines run
constexpr int kLabelHeight = 32;  // two lines

}  // namespace

FamilyTreeView::FamilyTreeView(CMimicDoc* document, RecordAddress face, QWidget* parent)
    : QWidget(parent), document_(document) {
  RunState& run = document_->Run();
  auto family = std::make_unique<Family>();
  FindFamily(run.archive, face, *family);
  const double ratio = parent != nullptr ? parent->devicePixelRatioF() : devicePixelRatioF();
  const int side = static_cast<int>(kFaceSide * ratio + 0.5);
  selected_ = face;
  int widest = 2 * kGap + kFaceSide;
  int y = kGap;
  std::vector<int> rowEnds;  // members_ index after each row
  for (int g = face.generation; g >= 0; --g) {
    int x = kGap;
    bool any = false;
    for (int p = 0; p < kPopulationSize; ++p) {
      if (!family->member[g][p]) continue;
      any = true;
      // Drawn in device pixels, so that the faces are as sharp on a scaled screen as the grid's.
      SmoothSurface surface(side, side, SmoothFaces());
      Individual copy = run.archive.At(g, p);
      copy.colors = &run.colors;
      DrawFaceAlone(copy, surface, side, LineWidthForSize(side));
      QImage picture = ImageOf(surface.Picture()).copy();
      picture.setDevicePixelRatio(ratio);
      members_.push_back({{g, p}, QRect(x, y, kFaceSide, kFaceSide), picture});
      x += kFaceSide + kGap;
    }
    if (!any) continue;
    widest = std::max(widest, x);
    rowEnds.push_back(static_cast<int>(members_.size()));
    y += kFaceSide + kLabelHeight + kRowGap;
  }
  // Each row centred under the widest, so that the face sits above its ancestors.
  int first = 0;
  for (int end : rowEnds) {
    const int shift = (widest - members_[end - 1].rect.right() - 1 - kGap) / 2;
    for (int i = first; i < end; ++i) members_[i].rect.translate(shift, 0);
    first = end;
  }
  size_ = QSize(widest, y - kRowGap + kGap);
  setMinimumSize(size_);
  setMouseTracking(true);
}

QRect FamilyTreeView::FaceRect(RecordAddress a) const {
  for (const Member& m : members_) {
    if (m.address.generation == a.generation && m.address.position == a.position) return m.rect;
  }
  return {};
}

const FamilyTreeView::Member* FamilyTreeView::MemberAt(QPoint p) const {
  for (const Member& m : members_) {
    if (m.rect.contains(p)) return &m;
  }
  return nullptr;
}

void FamilyTreeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing);
  const RunState& run = document_->Run();
  // Lines first, so that the faces sit on top of them: one from a face to each ancestor it
  // took something from, grey for the face's features, brown where the hairline came too,
  // dashed brown where only the hairline's points or styles did, dotted blue where only
  // locked regions did.
  const QPen parentPen(QColor(90, 90, 90), 1.5);
  const QPen hairPen(QColor(160, 90, 20), 2.0);
  const QPen onlyHairPen(QColor(160, 90, 20), 1.5, Qt::DashLine);
  const QPen lockPen(QColor(40, 90, 180), 1.5, Qt::DotLine);
  for (const Member& m : members_) {
    const RecordLineage& l = run.archive.Lineage(m.address);
    if (l.origin == RecordOrigin::kStartingFace) continue;
    const QPointF from(m.rect.center().x(), m.rect.bottom() + kLabelHeight);
    const bool crossed = l.origin == RecordOrigin::kCrossover;
    const auto same = [](RecordAddress a, RecordAddress b) {
      return a.generation == b.generation && a.position == b.position;
    };
    constexpr int kMost = 5 + kLockableRegions;
    RecordAddress drawn[kMost];
    int drawnCount = 0;
    RecordAddress candidates[kMost] = {l.parents[0], l.parents[1], l.parents[2], l.hairFrom,
                                       l.hairFlagsFrom};
    int candidateCount = crossed ? 5 : l.parentCount;
    // A lock in force over several steps gives every child the region anew; a line is drawn
    // only where it first reached this line of descent (no parent had it from the same face),
    // so that one lock is one line, not one from every face below it.
    for (int r = 0; r < kLockableRegions; ++r) {
      if (((l.lockedRegions >> r) & 1u) == 0) continue;
      bool inherited = false;
      for (int j = 0; j < l.parentCount; ++j) {
        const RecordLineage& parent = run.archive.Lineage(l.parents[j]);
        inherited = inherited || (((parent.lockedRegions >> r) & 1u) != 0 &&
                                  same(parent.lockedFrom[r], l.lockedFrom[r]));
      }
      if (!inherited) candidates[candidateCount++] = l.lockedFrom[r];
    }
    for (int c = 0; c < candidateCount; ++c) {
      const RecordAddress a = candidates[c];
      bool seen = false;
      for (int d = 0; d < drawnCount; ++d) seen = seen || same(drawn[d], a);
      const QRect to = FaceRect(a);
      if (seen || to.isEmpty()) continue;
      drawn[drawnCount++] = a;
      bool faceParent = false;
      for (int j = 0; j < l.parentCount; ++j) faceParent = faceParent || same(l.parents[j], a);
      const bool hairParent = crossed && (same(l.hairFrom, a) || same(l.hairFlagsFrom, a));
      if (hairParent) {
        painter.setPen(faceParent ? hairPen : onlyHairPen);
      } else {
        painter.setPen(faceParent ? parentPen : lockPen);
      }
      painter.drawLine(from, QPointF(to.center().x(), to.top()));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(palette().color(QPalette::Text));
  for (const Member& m : members_) {
    painter.drawImage(m.rect.topLeft(), m.picture);
    const bool chosen =
        m.address.generation == selected_.generation && m.address.position == selected_.position;
    if (chosen) {
      // The face last clicked (at first the face the window is about), framed in the
      // selection colour.
      painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
      painter.drawRect(m.rect.adjusted(-2, -2, 1, 1));
      painter.setPen(palette().color(QPalette::Text));
    } else {
      painter.drawRect(m.rect.adjusted(0, 0, -1, -1));
    }
    // The label may reach into the gaps beside the face: "generation 16" is wider than a face.
    painter.drawText(QRect(m.rect.left() - kGap / 2, m.rect.bottom() + 1, m.rect.width() + kGap,
                           kLabelHeight),
                     Qt::AlignCenter, RecordLabelLines(m.address));
  }
}

void FamilyTreeView::mousePressEvent(QMouseEvent* event) {
  if (const Member* m = MemberAt(event->position().toPoint())) {
    selected_ = m->address;
    update();
    Q_EMIT FaceClicked(m->address);
  }
  QWidget::mousePressEvent(event);
}

bool FamilyTreeView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const Member* m = MemberAt(help->pos())) {
      QToolTip::showText(help->globalPos(),
                         RecordLabel(m->address) + QStringLiteral(": ") +
                             LineageText(document_->Run().archive.Lineage(m->address)),
                         this, m->rect);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

QWidget* ShowFamilyWindow(CMimicDoc* document, RecordAddress face, QWidget* parent) {
  auto* window = new QDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(
      QCoreApplication::translate("FamilyWindow", "家系 - %1").arg(RecordLabel(face)));
  auto* column = new QVBoxLayout(window);
  auto* hint = new QLabel(
      QCoreApplication::translate("FamilyWindow",
                                  "上が新しい世代です。線は顔から親へ、茶色の線は生え際をもらった"
                                  "親へ (破線は生え際だけをもらった顔へ)、青い点線は固定した特徴を"
                                  "もらった顔へ引いてあります。顔にマウスを置くと作られ方を、"
                                  "クリックするとその世代を表示します。"),
      window);
  hint->setWordWrap(true);
  auto* tree = new FamilyTreeView(document, face, window);
  auto* scroll = new QScrollArea(window);
  scroll->setWidget(tree);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Base);  // no grey bands beside a narrow tree
  column->addWidget(hint);
  column->addWidget(scroll, 1);
  QObject::connect(tree, &FamilyTreeView::FaceClicked, document,
                   [document](RecordAddress a) { document->ShowFace(a); });
  // Wide enough for the hint to keep to a few lines even over a family of one face a row.
  window->resize(std::clamp(tree->sizeHint().width() + 40, 460, 900),
                 std::min(tree->sizeHint().height() + 110, 700));
  window->show();
  return window;
}

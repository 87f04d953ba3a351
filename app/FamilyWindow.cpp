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
#include <memory>

#include "CMimicDoc.h"
#include "FaceRegionLabels.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "RasterImage.h"
#include "RecordLineage.h"

namespace {

constexpr int kGap = 16;     // between faces of a row
constexpr int kRowGap = 44;  // between rows, where the lines run
constexpr int kLabelHeight = 16;

}  // namespace

FamilyTreeView::FamilyTreeView(CMimicDoc* document, RecordAddress face, QWidget* parent)
    : QWidget(parent), document_(document) {
  RunState& run = document_->Run();
  auto family = std::make_unique<Family>();
  FindFamily(run.archive, face, *family);
  int widest = 0;
  int y = kGap;
  for (int g = face.generation; g >= 0; --g) {
    int x = kGap;
    bool any = false;
    for (int p = 0; p < kPopulationSize; ++p) {
      if (!family->member[g][p]) continue;
      any = true;
      RasterSurface surface(kFaceSide, kFaceSide);
      Individual copy = run.archive.At(g, p);
      copy.colors = &run.colors;
      DrawFaceAlone(copy, surface, kFaceSide, LineWidthForSize(kFaceSide));
      members_.push_back({{g, p}, QRect(x, y, kFaceSide, kFaceSide), ImageOf(surface).copy()});
      x += kFaceSide + kGap;
    }
    if (!any) continue;
    widest = std::max(widest, x);
    y += kFaceSide + kLabelHeight + kRowGap;
  }
  size_ = QSize(std::max(widest, 2 * kGap + kFaceSide), y - kRowGap + kGap);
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
  // Lines first, so that the faces sit on top of them.
  const QPen parentPen(QColor(90, 90, 90), 1.5);
  QPen hairPen(QColor(150, 90, 30), 1.5, Qt::DashLine);
  for (const Member& m : members_) {
    const RecordLineage& l = run.archive.Lineage(m.address);
    if (l.origin == RecordOrigin::kStartingFace) continue;
    const QPointF from(m.rect.center().x(), m.rect.bottom() + kLabelHeight);
    painter.setPen(parentPen);
    for (int j = 0; j < l.parentCount; ++j) {
      const QRect to = FaceRect(l.parents[j]);
      if (!to.isEmpty()) painter.drawLine(from, QPointF(to.center().x(), to.top()));
    }
    const QRect hair = FaceRect(l.hairFrom);
    if (!hair.isEmpty() && l.origin == RecordOrigin::kCrossover) {
      painter.setPen(hairPen);
      painter.drawLine(from + QPointF(3, 0), QPointF(hair.center().x() + 3, hair.top()));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(palette().color(QPalette::Text));
  for (const Member& m : members_) {
    painter.drawImage(m.rect.topLeft(), m.picture);
    painter.drawRect(m.rect.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(m.rect.left(), m.rect.bottom() + 1, m.rect.width(), kLabelHeight),
                     Qt::AlignCenter, RecordLabel(m.address));
  }
}

void FamilyTreeView::mousePressEvent(QMouseEvent* event) {
  if (const Member* m = MemberAt(event->position().toPoint())) Q_EMIT FaceClicked(m->address);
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
                                  "上が新しい世代です。実線は親、破線は生え際をもらった顔。"
                                  "顔をクリックするとその世代を表示します。"),
      window);
  hint->setWordWrap(true);
  auto* tree = new FamilyTreeView(document, face, window);
  auto* scroll = new QScrollArea(window);
  scroll->setWidget(tree);
  scroll->setAlignment(Qt::AlignHCenter);
  column->addWidget(hint);
  column->addWidget(scroll, 1);
  QObject::connect(tree, &FamilyTreeView::FaceClicked, document,
                   [document](RecordAddress a) { document->BrowseTo(a.generation); });
  window->resize(std::min(tree->sizeHint().width() + 40, 900),
                 std::min(tree->sizeHint().height() + 90, 700));
  window->show();
  return window;
}

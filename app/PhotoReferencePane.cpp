// The photo is shown cropped around the face; the overlays are put on it through the same
// alignment the fit's accuracy is measured with (the drawing's points onto the landmarks).
#include "PhotoReferencePane.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "CMimicDoc.h"
#include "FaceRenderer.h"
#include "RasterImage.h"
#include "RasterSurface.h"
#include "RunState.h"

namespace {
constexpr int kDrawingSize = 600;  // the overlay's face, 2 pixels a unit
}  // namespace

// Paints the photo and the overlay into the space the pane gives it.
class PhotoReferencePane::Canvas : public QWidget {
 public:
  explicit Canvas(PhotoReferencePane* pane) : QWidget(pane), pane_(pane) {
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const PhotoReferencePane& p = *pane_;
    // The crop: a square around the face, a little above its box's middle (the forehead and
    // hair matter as much as the chin).
    const FoundFace& f = p.face_;
    const double span = 2.3 * (f.right - f.left) / p.photoScale_;
    const double cx = (f.left + f.right) / 2 / p.photoScale_;
    const double cy = ((f.top + f.bottom) / 2 - 0.15 * (f.bottom - f.top)) / p.photoScale_;
    const QRectF source(cx - span / 2, cy - span / 2, span, span);
    const double side = std::min(width(), height());
    // At the top of the pane, where the eye finds it next to the preview.
    const QRectF target((width() - side) / 2, 0, side, side);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, p.photo_, source);
    const double k = side / span;
    auto toCanvas = [&](Point photoPoint) {
      return QPointF(target.left() + (photoPoint.x / p.photoScale_ - source.left()) * k,
                     target.top() + (photoPoint.y / p.photoScale_ - source.top()) * k);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    if (p.overlay_ == Overlay::kLandmarks) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 200, 0));
      for (const Point& q : f.points) painter.drawEllipse(toCanvas(q), 2.5, 2.5);
    } else if (p.overlay_ == Overlay::kDrawing) {
      // The drawing's corners carried onto the photo give the whole affine map.
      auto corner = [&](double x, double y) {
        const Point unit{(x - kDrawingSize / 2.0) * 300 / kDrawingSize,
                         (y - kDrawingSize / 2.0) * 300 / kDrawingSize};
        return toCanvas(p.alignment_.OnPhoto(unit));
      };
      const QPointF origin = corner(0, 0), right = corner(kDrawingSize, 0),
                    down = corner(0, kDrawingSize);
      const QTransform map((right.x() - origin.x()) / kDrawingSize,
                           (right.y() - origin.y()) / kDrawingSize,
                           (down.x() - origin.x()) / kDrawingSize,
                           (down.y() - origin.y()) / kDrawingSize, origin.x(), origin.y());
      painter.save();
      painter.setClipRect(target);
      painter.setTransform(map, true);
      painter.setOpacity(0.55);
      painter.drawImage(QPointF(0, 0), p.drawing_);
      painter.restore();
    }
    painter.setPen(palette().mid().color());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target.adjusted(0, 0, -1, -1));
  }

 private:
  PhotoReferencePane* pane_;
};

PhotoReferencePane::PhotoReferencePane(CMimicDoc* document, const PhotoImage& photo,
                                       const FoundFace& face, const PhotoFit& fit,
                                       const Individual& fitted, QWidget* parent)
    : QWidget(parent), document_(document), photoScale_(photo.scale), face_(face), fit_(fit) {
  photo_ =
      QImage(photo.rgb.data(), photo.width, photo.height, photo.width * 3, QImage::Format_RGB888)
          .copy();
  alignment_ = MeasureFit(fitted, face.points);
  RasterSurface surface(kDrawingSize, kDrawingSize);
  surface.Clear(0xFFFFFF);
  Individual copy = fitted;
  DrawIndividual(copy, surface, kDrawingSize / 2, kDrawingSize / 2, kDrawingSize, 2);
  drawing_ = ImageOf(surface).copy();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  canvas_ = new Canvas(this);
  layout->addWidget(canvas_, 1);
  auto* row = new QHBoxLayout;
  landmarks_ = new QCheckBox(tr("特徴点(&K)"), this);
  landmarks_->setToolTip(tr("写真から見つけた68の特徴点を重ねて表示します"));
  drawingBox_ = new QCheckBox(tr("似顔絵を重ねる(&D)"), this);
  drawingBox_->setToolTip(tr("写真に合わせた似顔絵を写真の上に重ねて表示します"));
  row->addWidget(landmarks_);
  row->addWidget(drawingBox_);
  row->addStretch(1);
  layout->addLayout(row);
  auto* colors = new QPushButton(tr("写真の肌と髪の色を使う(&U)"), this);
  colors->setToolTip(tr("この実行の肌の色と髪の色を写真から取った色にします"));
  colors->setEnabled(fit.colorsSampled);
  layout->addWidget(colors);
  connect(landmarks_, &QCheckBox::toggled, this, [this](bool on) {
    SetOverlay(on ? Overlay::kLandmarks
                  : (drawingBox_->isChecked() ? Overlay::kDrawing : Overlay::kNone));
  });
  connect(drawingBox_, &QCheckBox::toggled, this, [this](bool on) {
    SetOverlay(on ? Overlay::kDrawing
                  : (landmarks_->isChecked() ? Overlay::kLandmarks : Overlay::kNone));
  });
  connect(colors, &QPushButton::clicked, this, [this] { UsePhotoColors(); });
  setAccessibleName(tr("写真"));
}

void PhotoReferencePane::SetOverlay(Overlay overlay) {
  overlay_ = overlay;
  // One overlay at a time: the two would hide each other.
  const QSignalBlocker a(landmarks_), b(drawingBox_);
  landmarks_->setChecked(overlay == Overlay::kLandmarks);
  drawingBox_->setChecked(overlay == Overlay::kDrawing);
  canvas_->update();
}

void PhotoReferencePane::UsePhotoColors() {
  if (!fit_.colorsSampled || document_ == nullptr) return;
  document_->Run().SetColor(kSkinColor, fit_.skin);
  document_->Run().SetColor(kHairColor, fit_.hair);
  document_->RedrawFaceViews();
  document_->RunChanged();
}

// The reference pane of a run started from a photo: the photo beside the preview, with its
// landmarks or the fitted drawing laid over it on demand, and the photo's skin and hair
// colours offered.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "FaceFit.h"
#include "FaceLandmarks.h"
#include "FitAccuracy.h"
#include "Individual.h"
#include "PhotoImage.h"

class CMimicDoc;
class QCheckBox;
class QPushButton;

class PhotoReferencePane : public QWidget {
  Q_OBJECT

 public:
  enum class Overlay { kNone, kLandmarks, kDrawing };

  PhotoReferencePane(CMimicDoc* document, const PhotoImage& photo, const FoundFace& face,
                     const PhotoFit& fit, const Individual& fitted, QWidget* parent = nullptr);

  void SetOverlay(Overlay overlay);
  Overlay CurrentOverlay() const { return overlay_; }
  // The photo's skin and hair become the run's colours (undoable like any colour change).
  void UsePhotoColors();
  QSize sizeHint() const override { return QSize(260, 320); }

 private:
  class Canvas;
  CMimicDoc* document_;
  QImage photo_;       // the working picture
  double photoScale_;  // photo pixels per working pixel
  FoundFace face_;
  PhotoFit fit_;
  FitError alignment_;  // where the drawing lies on the photo
  QImage drawing_;      // the fitted face drawn, for the overlay
  Overlay overlay_ = Overlay::kNone;
  QWidget* canvas_ = nullptr;
  QCheckBox* landmarks_ = nullptr;
  QCheckBox* drawingBox_ = nullptr;
};

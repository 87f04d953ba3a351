// The views' drawing options, read from the settings once and kept.
#include "ViewOptions.h"

#include <QSettings>

#include "Resource.h"

namespace {

int& Smooth() {
  static int smooth = -1;  // not read yet
  if (smooth < 0) smooth = QSettings().value(QString::fromUtf8(kSmoothFacesSetting), true).toBool();
  return smooth;
}

}  // namespace

bool SmoothFaces() {
  return Smooth() != 0;
}

void SetSmoothFaces(bool on) {
  Smooth() = on ? 1 : 0;
  QSettings().setValue(QString::fromUtf8(kSmoothFacesSetting), on);
}

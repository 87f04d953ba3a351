// About box.
#include "CAboutDlg.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ProgramIcon.h"
#include "Resource.h"

CAboutDlg::CAboutDlg(const QString& folders, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Strings", kAboutCaption));
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSize(kAboutFontPoints);
  setFont(font);
  // A dialog unit is a quarter of the average character width across and an eighth of the
  // character height down.
  const QFontMetrics metrics(font);
  const double ux = metrics.averageCharWidth() / 4.0;
  const double uy = metrics.height() / 8.0;
  auto place = [ux, uy](QWidget* w, const DialogRect& r) {
    w->setGeometry(int(r.x * ux), int(r.y * uy), int(r.width * ux), int(r.height * uy));
  };
  auto* icon = new QLabel(this);
  const int iconSide = int(kAboutIcon.width * ux);
  icon->setPixmap(ProgramIcon().pixmap(iconSide, iconSide));
  place(icon, kAboutIcon);
  auto* product = new QLabel(QString::fromUtf8(kAboutProductLine), this);
  place(product, kAboutProduct);
  auto* maker = new QLabel(QCoreApplication::translate("Strings", kAboutMakerLine), this);
  place(maker, kAboutMaker);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  place(ok, kAboutOk);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The folders under the box's own lines, as wide as their longest path needs.
  int width = int(kAboutBoxSize.width * ux);
  int height = int(kAboutBoxSize.height * uy);
  // A translated line may be longer than the Japanese one the box was laid out for: it gets the
  // width it needs, and the box grows with it.
  for (QLabel* line : {product, maker}) {
    if (line->sizeHint().width() > line->width())
      line->resize(line->sizeHint().width(), line->height());
    width = std::max(width, line->geometry().right() + 1 + int(kAboutIcon.x * ux));
  }
  if (!folders.isEmpty()) {
    auto* where = new QLabel(folders, this);
    where->setObjectName(QStringLiteral("folders"));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QSize text = where->sizeHint();
    const int left = int(kAboutIcon.x * ux);
    where->setGeometry(left, height, text.width(), text.height());
    width = std::max(width, left * 2 + text.width());
    height += text.height() + int(kAboutIcon.x * uy);
  }
  // OK keeps its distance from the right edge of a box that grew.
  ok->move(ok->x() + width - int(kAboutBoxSize.width * ux), ok->y());
  setFixedSize(width, height);
}

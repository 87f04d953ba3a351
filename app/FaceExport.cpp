// Export As: the face through the core's picture writers, and the dialog that asks for it.
#include "FaceExport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <cerrno>
#include <cstring>

#include "AtomicFile.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "Pictures.h"
#include "RasterImage.h"
#include "SmoothSurface.h"
#include "ViewOptions.h"

namespace {

// Writes one face to a file or puts it on the clipboard, and asks for the file, size and
// smoothing. In the dialog, the filter table gives both the filter list and the suffix added to a
// bare name, so a new format needs an entry there as well as support in the writers.
// ExportFaceFile does not look at the chosen filter: the extension of the final path decides the
// format.
struct ExportFilter {
  const char* text;
  const char* suffix;
};
// The first is the one a new dialog selects.
constexpr ExportFilter kFilters[] = {
    {QT_TRANSLATE_NOOP("ExportAsDialog", "PNG 画像 (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("ExportAsDialog", "BMP 画像 (*.bmp)"), "bmp"},
    {QT_TRANSLATE_NOOP("ExportAsDialog", "JPEG 画像 (*.jpg *.jpeg)"), "jpg"},
    {QT_TRANSLATE_NOOP("ExportAsDialog", "SVG 線画 (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("ExportAsDialog", "PDF 文書 (*.pdf)"), "pdf"},
};

}  // namespace

// Takes the record by value, so whatever drawing rewrites in it stays out of the caller's face. An
// unknown extension is refused before the writer is called, and the text returned is ready to
// show.
QString ExportFaceFile(Individual record, const QString& path, int side, bool smooth) {
  const QByteArray name = QFile::encodeName(path);
  if (PictureFormatOf(name.constData()) == PictureFormat::kUnknown) {
    return QCoreApplication::translate("ExportAsDialog",
                                       "拡張子が .png .bmp .jpg .svg .pdf のどれでもありません");
  }
  // Cleared so that an error number left by an earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  if (WriteFaceFile(record, side, LineWidthForSize(side), name.constData(), smooth)) {
    return QString();
  }
  return QString::fromLocal8Bit(WriteErrorText(errno));
}

// The caller owns the returned object until it hands it on, for example to the clipboard.
QMimeData* FaceClipboardData(const Individual& record, int side, bool smooth) {
  // Each drawing rewrites the record's absolute sets: both start from the same copy.
  Individual drawn = record;
  SmoothSurface picture(side, side, smooth);
  DrawFaceAlone(drawn, picture, side, LineWidthForSize(side));
  drawn = record;
  const std::string svg = FaceSvgDocument(drawn, side, LineWidthForSize(side));
  auto* data = new QMimeData;
  // The surface is local to this function; copy() gives the image pixels of its own that outlive
  // it.
  data->setImageData(ImageOf(picture.Picture()).copy());
  data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
  return data;
}

ExportAsDialog::ExportAsDialog(QWidget* parent, const QString& directory, int side)
    : QFileDialog(parent, tr("顔をファイルに書き出す"), directory) {
  // Qt's own dialog, so that the size field can sit in it.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const ExportFilter& f : kFilters) filters << tr(f.text);
  setNameFilters(filters);
  setDefaultSuffix(QString::fromLatin1(kFilters[0].suffix));
  selectFile(QStringLiteral("face"));
  // Keeps the default suffix in step with the selected filter. The comparison uses the translated
  // text, because that is what the filter list was filled with.
  connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
    for (const ExportFilter& f : kFilters) {
      if (filter == tr(f.text)) setDefaultSuffix(QString::fromLatin1(f.suffix));
    }
  });

  size_ = new QSpinBox(this);
  size_->setObjectName(QStringLiteral("exportSize"));
  size_->setRange(kExportMinSize, kExportMaxSize);
  // A side outside the offered range is moved to its nearest end: 10 becomes 16 and 5000 becomes
  // 4096.
  size_->setValue(qBound(kExportMinSize, side, kExportMaxSize));
  size_->setSuffix(tr(" ピクセル"));
  auto* label = new QLabel(tr("大きさ(&Z):"), this);
  label->setBuddy(size_);
  // The fields go below the dialog's own rows, and only if its layout is a grid. The row number is
  // read once, before anything is added, so that label and box share a row.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(size_, row, 1);
  }
  smooth_ = new QCheckBox(tr("なめらかな輪郭(&M)"), this);
  smooth_->setObjectName(QStringLiteral("exportSmooth"));
  smooth_->setToolTip(
      tr("PNG、BMP、JPEG の絵を輪郭をなめらかにして描きます (SVG と PDF は線画のまま)"));
  smooth_->setChecked(SmoothFaces());
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(smooth_, grid->rowCount(), 1);
}

QString ExportAsDialog::ChosenPath() const {
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

int ExportAsDialog::Side() const {
  return size_->value();
}

bool ExportAsDialog::Smooth() const {
  return smooth_->isChecked();
}

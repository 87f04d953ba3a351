// Export As: one face written to a file the person names, in the format of its extension, at a
// chosen size; and the file dialog that asks for both.
#pragma once

#include <QFileDialog>
#include <QString>

#include "Individual.h"

class QCheckBox;
class QSpinBox;

// Writes the record alone on its background as a side x side picture: PNG, BMP or JPEG pixels,
// or an SVG or PDF vector drawing, through the core's writers (so the command line writes the
// same file). Empty when written, otherwise why not (the file keeps what it held).
QString ExportFaceFile(Individual record, const QString& path, int side, bool smooth = false);

// The face as a clipboard's contents: a side x side picture with smooth edges (or aliased, as
// the grid draws, when `smooth` is false) and the same face as an SVG drawing ("image/svg+xml"),
// so that a drawing program takes the lines and any other program the picture.
class QMimeData;
QMimeData* FaceClipboardData(const Individual& record, int side, bool smooth);

// The save dialog of Export As: a file name with the formats as filters, and the picture's size.
// A name typed without an extension gets the selected filter's.
class ExportAsDialog : public QFileDialog {
  Q_OBJECT

 public:
  ExportAsDialog(QWidget* parent, const QString& directory, int side);

  // The file chosen, after exec() accepted.
  QString ChosenPath() const;
  int Side() const;
  // Pictures with smooth edges (View > Smooth Faces's setting at first).
  bool Smooth() const;
  QSpinBox* SizeBox() const { return size_; }

 private:
  QSpinBox* size_ = nullptr;
  QCheckBox* smooth_ = nullptr;
};

// The sizes Export As offers, in pixels (and points of a PDF page).
inline constexpr int kExportMinSize = 16;
inline constexpr int kExportMaxSize = 4096;
inline constexpr int kExportDefaultSize = 600;

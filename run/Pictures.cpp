// Face and page pictures through the raster surface, and the face as a vector drawing.
#include "Pictures.h"

#include <cerrno>
#include <cstring>

#include "AtomicFile.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "PdfSurface.h"
#include "PictureFiles.h"
#include "RasterSurface.h"
#include "SmoothSurface.h"
#include "SvgSurface.h"

namespace {

struct FormatName {
  const char* extension;
  PictureFormat format;
};
constexpr FormatName kFormatNames[] = {
    {".bmp", PictureFormat::kBmp},   {".png", PictureFormat::kPng}, {".jpg", PictureFormat::kJpeg},
    {".jpeg", PictureFormat::kJpeg}, {".svg", PictureFormat::kSvg}, {".pdf", PictureFormat::kPdf},
};

// Compares the last n characters of the text with `end`. For "Face.PNG" and ".png" that is 8 - 4 =
// 4, so the comparison starts at the dot. The length check comes first because length - n is
// unsigned and would wrap for a shorter text. Only the letters A to Z are lowered.
bool EndsWithIgnoringCase(const char* text, std::size_t length, const char* end) {
  const std::size_t n = std::strlen(end);
  if (length < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = text[length - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != end[i]) return false;
  }
  return true;
}

// Both early returns leave before Commit, so a file that could not be opened or was written short
// does not replace the one at `path`.
bool WriteWholeFile(const std::string& bytes, const char* path) {
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) return false;
  return file.Commit();
}

// A sheet: the 6 x 4 cells on the background of the generation's colours, faces drawn by
// `drawFaces`.
bool WriteSheet(const GenerationArchive& archive, int g, int cellSize, const char* path,
                const std::function<void(DrawSurface&)>& drawFaces) {
  const int width = kGridColumns * cellSize;
  const int height = kGridRows * cellSize;
  RasterSurface surface(width, height);
  // Record 0's colours stand for the whole sheet, with the defaults when it has none.
  const ColorSet* colors = archive.At(g, 0).colors;
  FillBackground(surface, (colors != nullptr ? *colors : kDefaultColors)[kBackgroundColor], width,
                 height);
  // The faces go on after the background, which would otherwise paint over them.
  drawFaces(surface);
  return surface.SaveImage(path);
}

}  // namespace

PictureFormat PictureFormatOf(const char* path) {
  if (path == nullptr) return PictureFormat::kUnknown;
  const std::size_t length = std::strlen(path);
  for (const FormatName& f : kFormatNames) {
    if (EndsWithIgnoringCase(path, length, f.extension)) return f.format;
  }
  return PictureFormat::kUnknown;
}

// SaveImage is given no format, only the path, so the path alone tells it whether a BMP or a PNG
// is wanted.
bool WriteFacePicture(Individual& record, int side, int lineWidth, const char* path) {
  RasterSurface surface(side, side);
  DrawFaceAlone(record, surface, side, lineWidth);
  return surface.SaveImage(path);
}

// The archive is not const here because DrawPage draws the records themselves and the renderer
// rewrites parts of them. The overload with `copy` draws copies and can take a const archive.
bool WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* path) {
  return WriteSheet(archive, g, cellSize, path, [&](DrawSurface& surface) {
    DrawPage(archive, surface, g, 0, cellSize, LineWidthForSize(cellSize));
  });
}

bool WriteSheetPicture(const GenerationArchive& archive, int g, int cellSize, const char* path,
                       const FaceCopier& copy) {
  return WriteSheet(archive, g, cellSize, path, [&](DrawSurface& surface) {
    DrawPageCopies(archive, surface, g, 0, cellSize, LineWidthForSize(cellSize), copy);
  });
}

// Builds the document in memory and touches no file; WriteFaceFile does the writing.
std::string FaceSvgDocument(Individual& record, int side, int lineWidth) {
  SvgSurface surface(side, side);
  DrawFaceAlone(record, surface, side, lineWidth);
  return surface.Document();
}

std::string FacePdfDocument(Individual& record, int side, int lineWidth) {
  PdfSurface surface(side, side);
  DrawFaceAlone(record, surface, side, lineWidth);
  return surface.Document();
}

bool WriteFaceFile(Individual& record, int side, int lineWidth, const char* path, bool smooth) {
  const PictureFormat format = PictureFormatOf(path);
  // Vector and unknown formats fall through to the switch even when `smooth` is set.
  if (smooth && (format == PictureFormat::kBmp || format == PictureFormat::kPng ||
                 format == PictureFormat::kJpeg)) {
    SmoothSurface surface(side, side);
    DrawFaceAlone(record, surface, side, lineWidth);
    const RasterSurface& drawn = surface.Picture();
    // BMP and PNG are saved by the surface itself, while JPEG goes through WriteJpeg, which takes
    // a view of the pixels.
    if (format != PictureFormat::kJpeg) return drawn.SaveImage(path);
    return WriteJpeg({drawn.Pixels(), drawn.Width(), drawn.Height(), drawn.Stride()}, path);
  }
  switch (format) {
    case PictureFormat::kBmp:
    case PictureFormat::kPng:
      return WriteFacePicture(record, side, lineWidth, path);
    case PictureFormat::kJpeg: {
      RasterSurface surface(side, side);
      DrawFaceAlone(record, surface, side, lineWidth);
      const PictureView picture{surface.Pixels(), surface.Width(), surface.Height(),
                                surface.Stride()};
      return WriteJpeg(picture, path);
    }
    case PictureFormat::kSvg:
      return WriteWholeFile(FaceSvgDocument(record, side, lineWidth), path);
    case PictureFormat::kPdf:
      return WriteWholeFile(FacePdfDocument(record, side, lineWidth), path);
    case PictureFormat::kUnknown:
      break;
  }
  // Reached only for an unknown extension, before anything was drawn or opened, so the record is
  // unchanged and errno is the caller's only reason.
  errno = EINVAL;
  return false;
}

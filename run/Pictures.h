// Picture files made from the run's drawings: one face alone, and a page as the grid shows it.
#pragma once

#include <string>

#include "GenerationArchive.h"
#include "Individual.h"
#include "PageDrawing.h"

// The kinds of file a face can be written as, told by the file name's extension in any case:
// pixels (.bmp, .png, .jpg, .jpeg) or a vector drawing (.svg, .pdf).
enum class PictureFormat { kUnknown, kBmp, kPng, kJpeg, kSvg, kPdf };
PictureFormat PictureFormatOf(const char* path);

// The face alone on its background, side x side, drawn with lineWidth (the record is drawn, so
// its absolute sets change). False when the file cannot be written.
bool WriteFacePicture(Individual& record, int side, int lineWidth, const char* path);

// The same face as a vector drawing of a side x side picture: an SVG or a one-page PDF document.
std::string FaceSvgDocument(Individual& record, int side, int lineWidth);
std::string FacePdfDocument(Individual& record, int side, int lineWidth);

// The face alone in the format of the path's extension (any of PictureFormat), written whole or
// not at all. False when the file cannot be written (errno tells why) or the extension names no
// format (errno EINVAL). With `smooth` a picture format gets smooth edges (SmoothSurface);
// vector drawings are the same either way.
bool WriteFaceFile(Individual& record, int side, int lineWidth, const char* path,
                   bool smooth = false);

// Page 0 of generation g as the population view paints it with cells of `cellSize`: 6 x 4
// cells, background, faces (drawn through the archive, as the view draws them), no frames.
bool WriteSheetPicture(GenerationArchive& archive, int g, int cellSize, const char* path);
// The same sheet drawn from copies of the records that `copy` makes (a caricature of each).
bool WriteSheetPicture(const GenerationArchive& archive, int g, int cellSize, const char* path,
                       const FaceCopier& copy);

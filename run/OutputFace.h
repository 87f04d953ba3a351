// The output command's work on one face: two pictures drawn through the raster surface and
// saved as 24-bit BMP, the face text files, the colour file and the run log. Messages go
// through MessageFns, so every front end does the same output.
#pragma once

#include "ColorSet.h"
#include "GenerationClock.h"
#include "Individual.h"
#include "Message.h"
#include "SelectionRecord.h"

inline constexpr const char* kOutputDoneText = "顔情報を出力しました";
inline constexpr int kBigPictureSize = 600;
inline constexpr int kBigPictureLineWidth = 4;

// Side of the small picture: the larger of the grid's cell size and the preview size, made
// even.
int SmallPictureSize(int cellSize, int previewSize);
// Factor applied to the sampling step of the large picture: 600 / cellSize, or 1 when that is
// not a positive whole number (cell size 0 or above 600), so the record's step is kept.
int BigPictureSamplingFactor(int cellSize);

// Writes outputDir/mimicesakuhin.bmp (side SmallPictureSize) and mimicesakuhin_big.bmp
// (600 x 600) on the background colour of the record's colours. A picture that cannot be
// made or saved is skipped without a message.
void ExportImages(Individual record, int cellSize, int previewSize,
                  const char* outputDir = "Output");

// What the output writes besides the record.
struct OutputContext {
  ColorSet colors;      // the working colours, by value
  int cellSize = 0;     // of the population view at its last paint
  int previewSize = 0;  // of the preview view at its last paint
  GenerationClock* clock = nullptr;
  const SelectionRecord* selection = nullptr;
};

// The pictures, WriteFaceInformation, WriteColorData and the run log, each whatever happened
// to the ones before; failures go to showFailure. Then showDone(kOutputDoneText).
void OutputFace(Individual record, const OutputContext& context, const MessageFn& showFailure,
                const MessageFn& showDone, const char* outputDir = "Output");

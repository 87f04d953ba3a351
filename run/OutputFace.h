// The output command's work on one face: two pictures drawn through the raster surface and
// saved as 24-bit BMP, the face text files, the colour file and the run log. Messages go
// through MessageFns, so every front end does the same output.
#pragma once

#include "ColorSet.h"
#include "GenerationClock.h"
#include "Individual.h"
#include "Message.h"
#include "SelectionRecord.h"

// Messages: MessageId::kOutputDone when everything was written, kPictureWriteFailed when a
// picture could not be written, kOutputFolderMissing when the output folder is missing (then
// nothing else is tried).
inline constexpr int kBigPictureSize = 600;
inline constexpr int kBigPictureLineWidth = 4;

// Side of the small picture: the larger of the grid's cell size and the preview size, made
// even.
int SmallPictureSize(int cellSize, int previewSize);
// Factor applied to the sampling step of the large picture: 600 / cellSize, or 1 when that is
// not a positive whole number (cell size 0 or above 600), so the record's step is kept.
int BigPictureSamplingFactor(int cellSize);

// The seven files of an output, in the order they are written.
inline constexpr int kOutputFileCount = 7;
extern const char* const kOutputFiles[kOutputFileCount];

// What an output left undone: the folder missing, or the files that failed with why. The seven
// files are replaced together, so after any failure the folder holds the earlier output as it
// was (the files that were written whole wait in temporaries and are removed).
struct OutputResult {
  static constexpr int kMaxFailures = kOutputFileCount;
  bool folderMissing = false;
  int failureCount = 0;
  const char* failedFile[kMaxFailures]{};  // names within the folder
  int failedError[kMaxFailures]{};         // errno values
  bool Written() const { return !folderMissing && failureCount == 0; }
  void Fail(const char* file, int error);
};

// Writes outputDir/mimicesakuhin.bmp (side SmallPictureSize) and mimicesakuhin_big.bmp
// (600 x 600) on the background colour of the record's colours, each whole or not at all. A
// picture that cannot be written goes to the result.
void ExportImages(Individual record, int cellSize, int previewSize, OutputResult& result,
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
// to the ones before (the face files stop at their first failure); failures go to
// showFailure, one message for the pictures. Each file is written into a temporary beside it,
// and only when all seven were written are they renamed over the old ones, together
// (AtomicFileSet): a person never finds the files of two faces. Only then
// showDone(MessageId::kOutputDone). A missing folder is one message and nothing else.
OutputResult OutputFace(Individual record, const OutputContext& context,
                        const MessageFn& showFailure, const MessageFn& showDone,
                        const char* outputDir = "Output");

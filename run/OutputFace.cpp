// The output command's files: pictures, face text, colours and the run log.
#include "OutputFace.h"

#include <string>

#include "FaceInfoWriter.h"
#include "Layout.h"
#include "Pictures.h"

namespace {

std::string PathIn(const char* dir, const char* name) {
  std::string path = dir != nullptr ? dir : "";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

}  // namespace

int SmallPictureSize(int cellSize, int previewSize) {
  const int m = cellSize > previewSize ? cellSize : previewSize;
  return 2 * (m / 2);
}

int BigPictureSamplingFactor(int cellSize) {
  if (cellSize <= 0) return 1;
  const int g = kBigPictureSize / cellSize;
  return g > 0 ? g : 1;
}

void ExportImages(Individual record, int cellSize, int previewSize, const char* outputDir) {
  const int d = SmallPictureSize(cellSize, previewSize);
  // A picture that cannot be saved (no folder, full disk) is skipped silently.
  WriteFacePicture(record, d, LineWidthForSize(d), PathIn(outputDir, "mimicesakuhin.bmp").c_str());
  // About as many curve samples in the large picture as in a grid cell. Only this copy of the
  // record changes.
  record.samplingStep *= BigPictureSamplingFactor(cellSize);
  WriteFacePicture(record, kBigPictureSize, kBigPictureLineWidth,
                   PathIn(outputDir, "mimicesakuhin_big.bmp").c_str());
}

void OutputFace(Individual record, const OutputContext& context, const MessageFn& showFailure,
                const MessageFn& showDone, const char* outputDir) {
  ExportImages(record, context.cellSize, context.previewSize, outputDir);
  WriteFaceInformation(record, showFailure, outputDir);
  WriteColorData(context.colors, showFailure, outputDir);
  if (context.clock != nullptr && context.selection != nullptr) {
    context.clock->WriteRunLog(*context.selection, showFailure, outputDir);
  }
  if (showDone) showDone(kOutputDoneText);
}

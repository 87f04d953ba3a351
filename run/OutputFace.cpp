// The output command's files: pictures, face text, colours and the run log.
#include "OutputFace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "AtomicFile.h"
#include "FaceInfoWriter.h"
#include "Layout.h"
#include "Pictures.h"

namespace {

// Writes one face's output files into an existing folder and collects the failures in an
// OutputResult. OutputFace checks the folder first, then writes the pictures, the face text, the
// colours and the run log in turn; a failed file is noted and the remaining ones are still tried.
// The message callbacks are optional.
std::string PathIn(const char* dir, const char* name) {
  std::string path = dir != nullptr ? dir : "";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

// The name of one of the seven files (as kOutputFiles holds it) from a path to it.
const char* OutputFileOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (const char* file : kOutputFiles) {
    if (name == file) return file;
  }
  return "";
}

}  // namespace

const char* const kOutputFiles[kOutputFileCount] = {
    "mimicesakuhin.bmp", "mimicesakuhin_big.bmp", "face.txt",  "haegiwa.txt",
    "kamiyouso.txt",     "colordata.txt",         "Rireki.txt"};

// The larger size, rounded down to an even number: 301 and 240 give 300.
int SmallPictureSize(int cellSize, int previewSize) {
  const int m = cellSize > previewSize ? cellSize : previewSize;
  return 2 * (m / 2);
}

int BigPictureSamplingFactor(int cellSize) {
  if (cellSize <= 0) return 1;
  // Whole division gives 0 for a cell larger than the big picture; the factor then stays at 1,
  // since 0 would wipe out the sampling step.
  const int g = kBigPictureSize / cellSize;
  return g > 0 ? g : 1;
}

void OutputResult::Fail(const char* file, int error) {
  // Once the arrays are full, further failures are dropped and the count stays at kMaxFailures.
  if (failureCount == kMaxFailures) return;
  failedFile[failureCount] = file;
  failedError[failureCount] = error;
  ++failureCount;
}

void ExportImages(Individual record, int cellSize, int previewSize, OutputResult& result,
                  const char* outputDir) {
  const int d = SmallPictureSize(cellSize, previewSize);
  if (!WriteFacePicture(record, d, LineWidthForSize(d),
                        PathIn(outputDir, "mimicesakuhin.bmp").c_str())) {
    result.Fail("mimicesakuhin.bmp", errno);
  }
  // About as many curve samples in the large picture as in a grid cell. Only this copy of the
  // record changes.
  record.samplingStep *= BigPictureSamplingFactor(cellSize);
  if (!WriteFacePicture(record, kBigPictureSize, kBigPictureLineWidth,
                        PathIn(outputDir, "mimicesakuhin_big.bmp").c_str())) {
    result.Fail("mimicesakuhin_big.bmp", errno);
  }
}

OutputResult OutputFace(Individual record, const OutputContext& context,
                        const MessageFn& showFailure, const MessageFn& showDone,
                        const char* outputDir) {
  OutputResult result;
  struct stat st;
  const int missing = stat(outputDir, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (missing != 0) {
    result.folderMissing = true;
    result.Fail("", missing);
    if (showFailure) showFailure(MessageId::kOutputFolderMissing);
    return result;
  }
  // Every file below waits in its temporary until all seven are written.
  AtomicFileSet set;
  ExportImages(record, context.cellSize, context.previewSize, result, outputDir);
  if (result.failureCount > 0 && showFailure) {
    showFailure(Message(MessageId::kPictureWriteFailed)
                    .Because(OutputFileFailed(PathIn(outputDir, result.failedFile[0]).c_str(),
                                              result.failedError[0])));
  }
  int error = 0;
  if (const char* failed = WriteFaceInformation(record, showFailure, outputDir, &error)) {
    result.Fail(failed, error);
  }
  if (!WriteColorData(context.colors, showFailure, outputDir, &error)) {
    result.Fail("colordata.txt", error);
  }
  if (context.clock != nullptr && context.selection != nullptr &&
      !context.clock->WriteRunLog(*context.selection, showFailure, outputDir, &error)) {
    result.Fail("Rireki.txt", error);
  }
  // A set with a failure is dropped whole (the set's end removes its temporaries).
  std::string failedTarget;
  if (result.failureCount == 0 && !set.Commit(&failedTarget)) {
    result.Fail(OutputFileOf(failedTarget), errno);
  }
  if (result.Written() && showDone) showDone(MessageId::kOutputDone);
  return result;
}

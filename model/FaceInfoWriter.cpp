// Writer of the face text files and the colour file: printf formats in the "C" locale, CR LF
// written explicitly, colour labels in Shift-JIS.
#include "FaceInfoWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "AtomicFile.h"
#include "CNumbers.h"
#include "FaceValueLimits.h"
#include "ShiftJis.h"

namespace {

// 5/3 as the nearest double; undoes the 0.6 of the load-time normalisation.
constexpr double kFiveThirds = 5.0 / 3.0;

// An open text file for writing, whole or not at all (AtomicFile). Close() reports a failed
// flush, an earlier write error, a failed sync or close, or a failed rename, so a full device
// shows up as a close failure and leaves the earlier file in place.
class TextFile {
 public:
  explicit TextFile(const char* path) : file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }
  std::FILE* Stream() { return file_.Stream(); }
  bool Close() { return file_.Commit(); }

 private:
  AtomicFile file_;
};

// Only values the reader takes back are written: a face drawn far out of shape (a hairline
// scaled by a tiny anchor, say) is written at the bound, never as a number the reader would
// refuse, so that every face the program holds can be exported and loaded again.
double FileValue(double v) {
  if (std::isnan(v)) return 0.0;
  return std::clamp(v, -kMaxFaceFileMagnitude, kMaxFaceFileMagnitude);
}

void WritePointLine(std::FILE* f, int number, Point p) {
  std::fprintf(f, " %3d : ", number);
  std::fprintf(f, " %12f, ", FileValue(p.x));
  std::fprintf(f, "%12f,\r\n", FileValue(p.y));
}

void WriteFlagLines(std::FILE* f, const int* flags, int count) {
  for (int i = 0; i < count; ++i) std::fprintf(f, " %3d : %2d,\r\n", i + 1, flags[i]);
}

// Points, then flags, under the two headings of the block.
template <typename Block, typename PointWriter>
TextWriteStatus WriteBlockText(const char* path, const char* pointHeading, const char* flagHeading,
                               int pointCount, const Block& block, int flagCount,
                               PointWriter writePoint) {
  TextFile file(path);
  if (!file.IsOpen()) return TextWriteStatus::kOpenFailed;
  std::FILE* f = file.Stream();
  {
    CLocaleScope cLocale;
    std::fprintf(f, "## %s ##\r\n\r\n", pointHeading);
    for (int i = 0; i < pointCount; ++i) writePoint(f, i);
    std::fprintf(f, "\r\n## %s ##\r\n\r\n", flagHeading);
    WriteFlagLines(f, block.flags, flagCount);
  }
  return file.Close() ? TextWriteStatus::kOk : TextWriteStatus::kCloseFailed;
}

// Reports a failure of one file; true when the writing may go on. The reason (errno, as the
// failed write left it) goes to *error before the message is shown.
bool Report(TextWriteStatus status, const std::string& path, const MessageFn& show, int* error) {
  const int reason = errno;
  const MessageId message = status == TextWriteStatus::kOpenFailed    ? MessageId::kTextOpenFailed
                            : status == TextWriteStatus::kCloseFailed ? MessageId::kTextCloseFailed
                                                                      : MessageId::kNone;
  if (message == MessageId::kNone) return true;
  if (error != nullptr) *error = reason;
  if (show) show(Message(message).Because(OutputFileFailed(path.c_str(), reason)));
  return false;
}

}  // namespace

Message OutputFileFailed(const char* path, int error) {
  return Message(MessageId::kOutputFileFailed).WithText(path).WithSystemError(error);
}

TextWriteStatus WriteFaceText(const char* path, const FaceFeatures& face) {
  return WriteBlockText(
      path, "feature points", "feature flag", kFacePointCount, face, kFaceFlagCount,
      [&face](std::FILE* f, int i) { WritePointLine(f, i + 1, face.absolute[i]); });
}

TextWriteStatus WriteHaegiwaText(const char* path, const HaegiwaData& haegiwa) {
  return WriteBlockText(
      path, "haegiwa points", "haegiwa flag", kHaegiwaPointCount, haegiwa, kHaegiwaFlagCount,
      [&haegiwa](std::FILE* f, int i) { WritePointLine(f, i + 1, haegiwa.absolute[i]); });
}

TextWriteStatus WriteKamiyousoText(const char* path, const KamiyousoData& kamiyouso) {
  return WriteBlockText(path, "kamiyouso points", "kamiyouso flag", kKamiyousoPointCount, kamiyouso,
                        kKamiyousoFlagCount, [&kamiyouso](std::FILE* f, int i) {
                          const Point p = kamiyouso.absolute[i];
                          std::fprintf(f, " %3d : ", i + 1);
                          if (IsAxisEntry(i)) {
                            std::fprintf(f, "%12f, ", FileValue(p.x));
                            std::fprintf(f, "%12f,\r\n", FileValue(p.y));
                          } else {
                            const double y = IsWidthEntry(i) ? p.y : p.y * kFiveThirds;
                            std::fprintf(f, " %12f, ", FileValue(p.x * kFiveThirds));
                            std::fprintf(f, "%12f,\r\n", FileValue(y));
                          }
                        });
}

TextWriteStatus WriteColorText(const char* path, const ColorSet& colors) {
  // Each label is 8 bytes in Shift-JIS: the name, a blank, a colon, blanks to fill.
  static const char* const kLabels[kEditableColorSlots] = {
      "線 :    ", "髪 :    ", "肌 :    ", "黒目 :  ", "目の光 :",
      "白目 :  ", "眉 :    ", "唇 :    ", "口の中 :", "背景 :  ",
  };
  TextFile file(path);
  if (!file.IsOpen()) return TextWriteStatus::kOpenFailed;
  std::FILE* f = file.Stream();
  {
    CLocaleScope cLocale;
    std::fputs("## color data (RGB value) ##\r\n\r\n", f);
    for (int slot = 0; slot < kEditableColorSlots; ++slot) {
      const std::string label = Utf8ToCp932(kLabels[slot]);
      std::fwrite(label.data(), 1, label.size(), f);
      const ColorRef c = colors[slot];
      std::fprintf(f, " %3d, %3d, %3d,\r\n", RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return file.Close() ? TextWriteStatus::kOk : TextWriteStatus::kCloseFailed;
}

const char* WriteFaceInformation(Individual record, const MessageFn& show, const char* outputDir,
                                 int* error) {
  const std::string dir(outputDir);
  const std::string face = dir + "/face.txt";
  if (!Report(WriteFaceText(face.c_str(), record.face), face, show, error)) return "face.txt";
  const std::string haegiwa = dir + "/haegiwa.txt";
  if (!Report(WriteHaegiwaText(haegiwa.c_str(), record.hair.haegiwa), haegiwa, show, error)) {
    return "haegiwa.txt";
  }
  const std::string kamiyouso = dir + "/kamiyouso.txt";
  if (!Report(WriteKamiyousoText(kamiyouso.c_str(), record.hair.kamiyouso), kamiyouso, show,
              error)) {
    return "kamiyouso.txt";
  }
  return nullptr;
}

bool WriteColorData(ColorSet colors, const MessageFn& show, const char* outputDir, int* error) {
  const std::string path = std::string(outputDir) + "/colordata.txt";
  return Report(WriteColorText(path.c_str(), colors), path, show, error);
}

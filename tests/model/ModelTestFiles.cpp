// Generated data files for the model tests.
#include "ModelTestFiles.h"

#include <cstdio>

#include "Individual.h"

// Builds the text of numbered data files from plain formulas, so a test can work out any value
// from face number and index. Each text function appends its point lines, then its flag lines,
// both numbered from 1. WriteStartFaces puts these texts on disk in one folder per face.
std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

namespace {

std::string Line(int number, double x, double y) {
  char buffer[96];
  // Six decimals keep these values exact: eighths need three places, sixteenths four.
  std::snprintf(buffer, sizeof buffer, "%4d : %.6f, %.6f,\n", number, x, y);
  return buffer;
}

std::string FlagLine(int number, int value) {
  return std::to_string(number) + " : " + std::to_string(value) + ",\n";
}

}  // namespace

std::string FaceText(int n) {
  std::string text = "# face " + std::to_string(n) + "\n";
  // For n = 1 and i = 0 this gives "   1 : -0.125000, 113.500000,", since 200 * 0.5625 + 1 =
  // 113.5.
  for (int i = 0; i < kFacePointCount; ++i)
    text += Line(i + 1, -(i % 40) - n / 8.0, (200 - i) * (0.5 + n / 16.0) + n);
  text += "# flags\n";
  for (int f = 0; f < kFaceFlagCount; ++f) text += FlagLine(f + 1, (f + n) % 5);
  return text;
}

std::string HaegiwaText(int n) {
  std::string text = "# haegiwa\n";
  for (int i = 0; i < kHaegiwaPointCount; ++i) text += Line(i + 1, -(i + 1) - n, i * 0.25 - 40);
  // When n is a multiple of 4, every flag is 0.
  for (int f = 0; f < kHaegiwaFlagCount; ++f) text += FlagLine(f + 1, (f * n) % 4);
  return text;
}

std::string KamiyousoText() {
  std::string text = "# kamiyouso\n";
  for (int i = 0; i < kKamiyousoPointCount; ++i) {
    if (IsWidthEntry(i)) {
      text += Line(i + 1, 3 + i, 0.5);
    } else if (IsAxisEntry(i)) {
      text += Line(i + 1, i % 2, 1);
    } else {
      text += Line(i + 1, i + 0.5, 2 * i);
    }
  }
  for (int f = 0; f < kKamiyousoFlagCount; ++f) text += FlagLine(f + 1, f % 3);
  return text;
}

void WriteStartFaces(const std::filesystem::path& dir) {
  for (int n = 1; n <= 24; ++n) {
    const std::filesystem::path folder = dir / ("facedata" + std::to_string(n));
    std::filesystem::create_directories(folder);
    WriteFileBytes((folder / "face.txt").string(), FaceText(n));
    WriteFileBytes((folder / "haegiwa.txt").string(), HaegiwaText(n));
  }
  // Comes after the loop, which has created facedata1 by then.
  WriteFileBytes((dir / "facedata1" / "kamiyouso.txt").string(), KamiyousoText());
}

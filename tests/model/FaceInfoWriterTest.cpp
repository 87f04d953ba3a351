// Tests of the face information writer: exact bytes, Shift-JIS labels, reading back through
// the data-file reader, and the open and close failure messages.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FaceDataReader.h"
#include "FaceInfoWriter.h"
#include "MessageWords.h"
#include "ModelTestFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string kGoldenDir = std::string(MIMIC_TEST_DATA) + "/model/writer";

// The small record of the golden files: a few telling values, everything else 0.
std::unique_ptr<Individual> SmallRecord() {
  auto r = std::make_unique<Individual>();
  r->face.absolute[0] = {-3.5, 2.25};
  r->face.absolute[1] = {123456.5, -12345.25};  // wider than 12 characters
  r->face.absolute[2] = {0.1234567, -1e-7};     // rounded to 6 decimals, "-0.000000"
  r->face.flags[0] = -1;
  r->face.flags[1] = 12;
  r->face.flags[95] = 123;  // wider than 2 characters
  r->hair.haegiwa.absolute[0] = {-40, 7.125};
  r->hair.haegiwa.flags[34] = 5;
  r->hair.kamiyouso.absolute[0] = {3, 6};       // both times 5/3
  r->hair.kamiyouso.absolute[8] = {0.6, 0.25};  // width entry: x times 5/3 only
  r->hair.kamiyouso.absolute[20] = {1, 0};      // axis entry: as it is, one blank less
  r->hair.kamiyouso.absolute[99] = {-0.3, 0.9};
  r->hair.kamiyouso.flags[28] = 2;
  return r;
}

ColorSet SmallColors() {
  ColorSet colors;
  colors[kLineColor] = MakeColorRef(255, 128, 7);
  colors[kSelectionFrameColor] = MakeColorRef(1, 2, 3);  // not written
  return colors;
}

struct Messages {
  std::vector<std::string> shown;
  MessageFn Fn() {
    return [this](const Message& text) { shown.push_back(Words(text)); };
  }
};

// The golden files were written by this writer once and then checked by hand, byte by byte
// (cat -A and xxd), against the layout: heading, empty line, " %3d : " + " %12f, " +
// "%12f," per point, empty line, flag heading, empty line, " %3d : %2d," per flag, every line
// ending in CR LF; the widened fields of 123456.500000, -12345.250000 and 123; kamiyouso line
// 1 = 5.000000, 10.000000, line 9 = 1.000000, 0.250000, line 21 with one blank before
// 1.000000, line 100 = -0.500000, 1.500000; colour lines of 8 label bytes + " %3d, %3d, %3d,".
TEST(FaceInfoWriter, WritesTheGoldenBytes) {
  TempDir dir;
  Messages messages;
  WriteFaceInformation(*SmallRecord(), messages.Fn(), dir.Path().c_str());
  WriteColorData(SmallColors(), messages.Fn(), dir.Path().c_str());
  EXPECT_TRUE(messages.shown.empty());
  for (const char* name : {"face.txt", "haegiwa.txt", "kamiyouso.txt", "colordata.txt"}) {
    SCOPED_TRACE(name);
    const std::string golden = ReadFileBytes(kGoldenDir + "/" + name);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadFileBytes(dir / name), golden);
  }
}

TEST(FaceInfoWriter, LineShapes) {
  TempDir dir;
  auto r = SmallRecord();
  ASSERT_EQ(WriteFaceText((dir / "face.txt").c_str(), r->face), TextWriteStatus::kOk);
  const std::string face = ReadFileBytes(dir / "face.txt");
  EXPECT_EQ(face.substr(0, 61),
            "## feature points ##\r\n\r\n   1 :     -3.500000,     2.250000,\r\n");
  EXPECT_NE(face.find("\r\n   2 :  123456.500000, -12345.250000,\r\n"), std::string::npos);
  EXPECT_NE(face.find("\r\n   3 :      0.123457,    -0.000000,\r\n"), std::string::npos);
  EXPECT_NE(face.find("\r\n\r\n## feature flag ##\r\n\r\n   1 : -1,\r\n   2 : 12,\r\n   3 :  0,"),
            std::string::npos);
  EXPECT_EQ(face.substr(face.size() - 13), "  96 : 123,\r\n");
  for (std::size_t at = face.find('\n'); at != std::string::npos; at = face.find('\n', at + 1)) {
    ASSERT_EQ(face[at - 1], '\r') << at;
  }
}

// Label bytes as code page 932 has them; each label is 8 bytes, so each line is 25.
TEST(FaceInfoWriter, ColourLabelsAreShiftJis) {
  TempDir dir;
  ASSERT_EQ(WriteColorText((dir / "colordata.txt").c_str(), ColorSet{}), TextWriteStatus::kOk);
  const std::string text = ReadFileBytes(dir / "colordata.txt");
  const std::string heading = "## color data (RGB value) ##\r\n\r\n";
  ASSERT_EQ(text.size(), heading.size() + 10 * 25);
  EXPECT_EQ(text.substr(heading.size(), 25),
            "\x90\xFC :    "
            "   0,   0,   0,\r\n");
  EXPECT_EQ(text.substr(heading.size() + 25, 25),
            "\x94\xAF :    "
            "  30,  30,   0,\r\n");
  EXPECT_EQ(text.substr(heading.size() + 4 * 25, 8), "\x96\xDA\x82\xCC\x8C\xF5 :");
  EXPECT_EQ(text.substr(heading.size() + 9 * 25, 25),
            "\x94\x77\x8C\x69 :  "
            " 255, 255, 255,\r\n");
}

TEST(FaceInfoWriter, WrittenFilesReadBackToTheSameValues) {
  auto r = std::make_unique<Individual>();
  unsigned state = 7;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % 2000001) - 1000000;
  };
  for (Point& p : r->face.absolute) p = {next() / 1e4, next() / 1e4};
  for (Point& p : r->hair.haegiwa.absolute) p = {next() / 1e4, next() / 1e4};
  for (Point& p : r->hair.kamiyouso.absolute) p = {next() / 1e4, next() / 1e4};
  for (int& f : r->face.flags) f = next() % 50;
  for (int& f : r->hair.haegiwa.flags) f = next() % 50;
  for (int& f : r->hair.kamiyouso.flags) f = next() % 50;
  r->face.absolute[154].y = 100;  // keep the reader's checks satisfied
  r->hair.haegiwa.absolute[0].x = -5;

  TempDir dir;
  Messages messages;
  WriteFaceInformation(*r, messages.Fn(), dir.Path().c_str());
  EXPECT_TRUE(messages.shown.empty());
  auto back = std::make_unique<Individual>();
  ASSERT_FALSE(ReadFaceFile((dir / "face.txt").c_str(), back->face));
  ASSERT_FALSE(ReadHaegiwaFile((dir / "haegiwa.txt").c_str(), back->hair.haegiwa));
  ASSERT_FALSE(ReadKamiyousoFile((dir / "kamiyouso.txt").c_str(), back->hair.kamiyouso));

  for (int p = 0; p < kFacePointCount; ++p) {
    EXPECT_NEAR(back->face.absolute[p].x, r->face.absolute[p].x, 5e-7) << p;
    EXPECT_NEAR(back->face.absolute[p].y, r->face.absolute[p].y, 5e-7) << p;
  }
  for (int p = 0; p < kHaegiwaPointCount; ++p) {
    EXPECT_NEAR(back->hair.haegiwa.absolute[p].x, r->hair.haegiwa.absolute[p].x, 5e-7) << p;
    EXPECT_NEAR(back->hair.haegiwa.absolute[p].y, r->hair.haegiwa.absolute[p].y, 5e-7) << p;
  }
  // Kamiyouso values come back times 5/3 where the loader will multiply by 0.6.
  for (int p = 0; p < kKamiyousoPointCount; ++p) {
    const Point w = r->hair.kamiyouso.absolute[p];
    const double fx = IsAxisEntry(p) ? 1.0 : 5.0 / 3.0;
    const double fy = IsAxisEntry(p) || IsWidthEntry(p) ? 1.0 : 5.0 / 3.0;
    EXPECT_NEAR(back->hair.kamiyouso.absolute[p].x, w.x * fx, 5e-7) << p;
    EXPECT_NEAR(back->hair.kamiyouso.absolute[p].y, w.y * fy, 5e-7) << p;
  }
  for (int f = 0; f < kFaceFlagCount; ++f) EXPECT_EQ(back->face.flags[f], r->face.flags[f]);
  for (int f = 0; f < kHaegiwaFlagCount; ++f) {
    EXPECT_EQ(back->hair.haegiwa.flags[f], r->hair.haegiwa.flags[f]);
  }
  for (int f = 0; f < kKamiyousoFlagCount; ++f) {
    EXPECT_EQ(back->hair.kamiyouso.flags[f], r->hair.kamiyouso.flags[f]);
  }
}

// A face drawn far out of shape (here: huge, infinite and undefined values, as a hairline fitted
// to a vanishing anchor could give) is written at the bound, so the reader takes it back.
TEST(FaceInfoWriter, ExtremeFacesStillReadBack) {
  auto r = std::make_unique<Individual>();
  const double extremes[] = {1e12, -1e12, 1.4e17, HUGE_VAL, -HUGE_VAL, NAN, 999999.5};
  int k = 0;
  for (Point& p : r->face.absolute) p = {extremes[k++ % 7], extremes[k++ % 7]};
  for (Point& p : r->hair.haegiwa.absolute) p = {extremes[k++ % 7], extremes[k++ % 7]};
  for (Point& p : r->hair.kamiyouso.absolute) p = {extremes[k++ % 7], 700000};  // x 5/3 > bound
  r->face.absolute[154].y = 100;
  r->face.absolute[167].y = -100;
  r->hair.haegiwa.absolute[0].x = -5;

  TempDir dir;
  Messages messages;
  WriteFaceInformation(*r, messages.Fn(), dir.Path().c_str());
  EXPECT_TRUE(messages.shown.empty());
  auto back = std::make_unique<Individual>();
  ASSERT_FALSE(ReadFaceFile((dir / "face.txt").c_str(), back->face));
  ASSERT_FALSE(ReadHaegiwaFile((dir / "haegiwa.txt").c_str(), back->hair.haegiwa));
  ASSERT_FALSE(ReadKamiyousoFile((dir / "kamiyouso.txt").c_str(), back->hair.kamiyouso));
  EXPECT_EQ(back->face.absolute[0].x, 1e6);
  EXPECT_EQ(back->face.absolute[0].y, -1e6);
  EXPECT_EQ(back->face.absolute[2].y, 0.0);  // NaN
  EXPECT_EQ(back->face.absolute[3].x, 999999.5);
  EXPECT_EQ(back->hair.kamiyouso.absolute[0].y, 1e6);
}

TEST(FaceInfoWriter, WithoutTheFolderEachWriterShowsOneOpenMessage) {
  TempDir dir;
  const std::string missing = dir / "Output";
  Messages messages;
  WriteFaceInformation(*SmallRecord(), messages.Fn(), missing.c_str());
  EXPECT_EQ(messages.shown, std::vector<std::string>{"テキストファイルopenに失敗しました"});
  WriteColorData(ColorSet{}, messages.Fn(), missing.c_str());
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown.back(), "テキストファイルopenに失敗しました");
  EXPECT_FALSE(fs::exists(missing));
}

// A full device accepts the open and every buffered write; the failure shows when the data
// is flushed at the close.
// A file that cannot be written to the end (the file-size limit stands in for a full disk) is
// a close failure, and the writing of the face ends there; links are replaced, not followed.
TEST(FaceInfoWriter, AFailedWriteIsACloseFailure) {
  TempDir dir;
  fs::create_symlink("/dev/full", dir.Path() / "face.txt");
  Messages messages;
  {
    FileSizeLimit limit(500);  // the face file needs several kilobytes
    ASSERT_TRUE(limit.Ok());
    WriteFaceInformation(*SmallRecord(), messages.Fn(), dir.Path().c_str());
    WriteColorData(ColorSet{}, messages.Fn(), dir.Path().c_str());  // small enough
  }
  EXPECT_EQ(messages.shown, std::vector<std::string>{"テキストファイルcloseに失敗しました"});
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "face.txt"));  // untouched: the write failed
  EXPECT_FALSE(fs::exists(dir.Path() / "haegiwa.txt"));  // the writing ended there
  EXPECT_TRUE(fs::exists(dir.Path() / "colordata.txt"));
  // Special files are not written into: a device is refused when opening.
  EXPECT_EQ(WriteKamiyousoText("/dev/full", KamiyousoData{}), TextWriteStatus::kOpenFailed);
}

TEST(FaceInfoWriter, DecimalCommaLocaleChangesNothing) {
  locale_t comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    comma = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (comma) break;
  }
  // None installed: compile a small one with only a decimal comma (glibc's localedef).
  TempDir localeDir;
  if (!comma) {
    WriteFileBytes(localeDir / "comma.src",
                   "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\nLC_NUMERIC\ndecimal_point \",\"\n"
                   "thousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
    const std::string command = "localedef -c -i '" + (localeDir / "comma.src") +
                                "' -f ANSI_X3.4-1968 '" + (localeDir / "comma") +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != -1 && setenv("LOCPATH", localeDir.Path().c_str(), 1) == 0) {
      comma = newlocale(LC_ALL_MASK, "comma", static_cast<locale_t>(nullptr));
      unsetenv("LOCPATH");
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma available";
  const locale_t previous = uselocale(comma);
  TempDir dir;
  Messages messages;
  WriteFaceInformation(*SmallRecord(), messages.Fn(), dir.Path().c_str());
  HaegiwaData haegiwa;
  const Message failure = ReadHaegiwaFile((dir / "haegiwa.txt").c_str(), haegiwa);
  uselocale(previous);
  freelocale(comma);
  EXPECT_EQ(ReadFileBytes(dir / "face.txt"), ReadFileBytes(kGoldenDir + "/face.txt"));
  ASSERT_FALSE(failure) << Words(failure);
  EXPECT_EQ(haegiwa.absolute[0].y, 7.125);
}

}  // namespace

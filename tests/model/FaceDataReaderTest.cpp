// Tests of the data-file grammar, the failure messages in loading order, the reader's
// robustness against hostile input, and the start-up normalisation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnchorGroups.h"
#include "FaceDataReader.h"
#include "MessageWords.h"
#include "ModelTestFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKamiyousoPoints = "can't get kamiyouso feature points";
constexpr const char* kKamiyousoFlag = "can't get kamiyouso flag";

// One grammar case, read as a kamiyouso file (the grammar is the same for all three kinds and
// this kind has no checks of its own). The file is pointText, then "0," up to 200 point values,
// then flagText, then "0," up to 29 flags.
struct GrammarCase {
  const char* name;
  std::string pointText;
  int pointValuesInText;
  std::vector<double> firstPointValues;  // expected values 0, 1, ... (x0, y0, x1, ...)
  std::string flagText;
  int flagsInText;
  std::vector<int> firstFlags;
  const char* failure;  // nullptr: the file reads
};

double ValueOf(const KamiyousoData& k, int v) {
  return v % 2 == 0 ? k.absolute[v / 2].x : k.absolute[v / 2].y;
}

TEST(FaceDataGrammar, TableOfCases) {
  const std::string flags28 = Repeat("0,", 28);
  const std::vector<GrammarCase> cases = {
      {"one value a line", "1.5,\n-2,\n3.25,\n4,\n", 4, {1.5, -2, 3.25, 4}, "", 0, {}, nullptr},
      {"numbered colon form with CR LF",
       "## kamiyouso points ##\r\n\r\n   1 :     1.500000,    -2.000000,\r\n   2 :  3.25, 4,\r\n",
       4,
       {1.5, -2, 3.25, 4},
       "",
       0,
       {},
       nullptr},
      {"'#' right after digits keeps them", "1.5#note, 9,\n,2,", 2, {1.5, 2}, "", 0, {}, nullptr},
      {"comment line holding a colon and commas",
       "# a: 9, 9,\n1,2,",
       2,
       {1, 2},
       "",
       0,
       {},
       nullptr},
      {"byte 0xFF ends a value",
       "1.5\xFF"
       "2\xFF",
       2,
       {1.5, 2},
       "",
       0,
       {},
       nullptr},
      {"0xFF ends a comment and the value",
       "7#x\xFF"
       "8,",
       2,
       {7, 8},
       "",
       0,
       {},
       nullptr},
      {"'#' or ':' right after a colon joins the token",
       "12:#5,7::4,",
       2,
       {0, 0},
       "",
       0,
       {},
       nullptr},
      {"a colon drops what came before", "99:3,5 :6,", 2, {3, 6}, "", 0, {}, nullptr},
      {"exponent, hexadecimal and sign forms",
       "1e2,-2.5E-1,0x10,+.5,",
       4,
       {100, -0.25, 16, 0.5},
       "",
       0,
       {},
       nullptr},
      {"a token with no number reads 0", "abc,,", 2, {0, 0}, "", 0, {}, nullptr},
      {"spaces and newlines join the halves", "1 2,3\n4,", 2, {12, 34}, "", 0, {}, nullptr},
      {"CR LF is a newline, a lone CR is kept", "1\r\n2,1\r2,", 2, {12, 1}, "", 0, {}, nullptr},
      {"tab and NUL bytes stay in the token",
       std::string("\t5\t,6\0"
                   "9,",
                   8),
       2,
       {5, 6},
       "",
       0,
       {},
       nullptr},
      {"a 19-character token reads", "0000000000000001.25,", 1, {1.25}, "", 0, {}, nullptr},
      {"a 20-character token fails the section",
       "00000000000000001.25,",
       1,
       {},
       "",
       0,
       {},
       kKamiyousoPoints},
      {"a long token across spaces fails too",
       "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0,",
       1,
       {},
       "",
       0,
       {},
       kKamiyousoPoints},
      {"end of file within the points", "1,2,3", 200, {}, "", 29, {}, kKamiyousoPoints},
      {"flags: minus one, fraction, exponent, no number",
       "",
       0,
       {},
       "-1,2.7,1e2,x,+4,",
       5,
       {-1, 2, 1, 0, 4},
       nullptr},
      {"flags beyond int keep the low 32 bits of strtol",
       "",
       0,
       {},
       "99999999999,9999999999999999999,-9999999999,",
       3,
       {1215752191, -1, -1410065407},
       nullptr},
      {"missing comma after the last flag", "", 0, {}, flags28 + "5", 29, {}, kKamiyousoFlag},
      {"comment running into the end of the file",
       "",
       0,
       {},
       flags28 + "5#end",
       29,
       {},
       kKamiyousoFlag},
      {"a 20-character flag fails the flag section",
       "",
       0,
       {},
       "12345678901234567890,",
       1,
       {},
       kKamiyousoFlag},
      {"whatever follows the last comma is not read",
       "",
       0,
       {},
       flags28 + "5, this is not a token at all\xFF:#",
       29,
       {0},
       nullptr},
  };
  TempDir dir;
  const std::string path = dir / "kamiyouso.txt";
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path, c.pointText + Repeat("0,", 200 - c.pointValuesInText) + c.flagText +
                             Repeat("0,", 29 - c.flagsInText));
    KamiyousoData k;
    std::string failure = Words(ReadKamiyousoFile(path.c_str(), k));
    if (c.failure) {
      ASSERT_FALSE(failure.empty());
      EXPECT_EQ(failure, c.failure);
      continue;
    }
    ASSERT_EQ(failure, "") << failure;
    for (std::size_t v = 0; v < c.firstPointValues.size(); ++v) {
      EXPECT_EQ(ValueOf(k, static_cast<int>(v)), c.firstPointValues[v]) << "value " << v;
    }
    for (std::size_t f = 0; f < c.firstFlags.size(); ++f) {
      EXPECT_EQ(k.flags[f], c.firstFlags[f]) << "flag " << f;
    }
  }
}

// Values a face cannot use, and CR-only line ends, are refused with a message that says so.
TEST(FaceDataReader, RefusesValuesOutOfBoundsAndCrOnlyLines) {
  struct Case {
    std::string firstValues;
    const char* failure;
  };
  const Case cases[] = {
      {"inf,0,", kKamiyousoPoints},     {"0,-inf,", kKamiyousoPoints},
      {"nan,0,", kKamiyousoPoints},     {"-nan,0,", kKamiyousoPoints},
      {"1000001,0,", kKamiyousoPoints}, {"0,-1e7,", kKamiyousoPoints},
      {"1e308,0,", kKamiyousoPoints},   {"1000000,-1e6,", nullptr},
      {"0x1p10,1e-300,", nullptr},
  };
  TempDir dir;
  const std::string path = dir / "kamiyouso.txt";
  for (const Case& c : cases) {
    WriteFileBytes(path, c.firstValues + Repeat("0,", 198 + 29));
    KamiyousoData k;
    std::string failure = Words(ReadKamiyousoFile(path.c_str(), k));
    if (c.failure == nullptr) {
      EXPECT_EQ(failure, "") << c.firstValues;
    } else {
      EXPECT_EQ(failure, c.failure) << c.firstValues;
    }
  }
  // Lines ending in CR only read as one endless comment; the message names the cause.
  std::string crOnly = "## kamiyouso points ##\r\r";
  for (int i = 1; i <= 100; ++i) crOnly += " " + std::to_string(i) + " : 1.0, 2.0,\r";
  WriteFileBytes(path, crOnly + Repeat("0,\r", 29));
  KamiyousoData k;
  EXPECT_EQ(Words(ReadKamiyousoFile(path.c_str(), k)),
            "can't read kamiyouso data file: its lines end in CR only (use LF or CR LF)");
}

TEST(FaceDataReader, ZeroesTheAbsolutePointsAndFlagsButNotTheRelativeOnes) {
  FaceFeatures face;
  face.absolute[3] = {4, 5};
  face.relative[3] = {6, 7};
  face.flags[2] = 9;
  EXPECT_EQ(Words(ReadFaceFile("/nonexistent/face.txt", face)), "can't open face data file");
  EXPECT_EQ(face.absolute[3].x, 0.0);
  EXPECT_EQ(face.flags[2], 0);
  EXPECT_EQ(face.relative[3].x, 6.0);
}

// Face files whose 154 and 167 are level, and hairline files whose point 0 has x = 0, would
// divide by zero in the normalisation; they are refused when read.
TEST(FaceDataReader, RefusesFilesTheNormalisationWouldDivideBy) {
  TempDir dir;
  const std::string face = dir / "face.txt";
  std::string levelled;
  for (int i = 0; i < kFacePointCount; ++i) levelled += i == 154 || i == 167 ? "1,3," : "1,2,";
  WriteFileBytes(face, levelled + Repeat("0,", kFaceFlagCount));
  FaceFeatures f;
  EXPECT_EQ(Words(ReadFaceFile(face.c_str(), f)), "can't get face feature points");

  const std::string haegiwa = dir / "haegiwa.txt";
  WriteFileBytes(haegiwa, "-0.0,5," + Repeat("1,", 112 + kHaegiwaFlagCount));
  HaegiwaData h;
  EXPECT_EQ(Words(ReadHaegiwaFile(haegiwa.c_str(), h)), "can't get haegiwa feature points");
  WriteFileBytes(haegiwa, "0.001,5," + Repeat("1,", 112 + kHaegiwaFlagCount));
  EXPECT_FALSE(ReadHaegiwaFile(haegiwa.c_str(), h));
}

// Hostile input ends in a message, never in a hang or a read outside the buffers (the
// sanitizer build checks the latter).
TEST(FaceDataReader, HostileInput) {
  TempDir dir;
  FaceFeatures f;
  fs::create_directory(dir.Path() / "adir");
  EXPECT_EQ(Words(ReadFaceFile((dir / "adir").c_str(), f)), "can't open face data file");
  EXPECT_EQ(Words(ReadFaceFile("/dev/zero", f)), "can't open face data file");

  // A comment line without end runs into the end of the file.
  const std::string path = dir / "face.txt";
  WriteFileBytes(path, "1,2,#" + std::string(1 << 20, 'x'));
  EXPECT_EQ(Words(ReadFaceFile(path.c_str(), f)), "can't get face feature points");

  // Every byte value, and pseudo-random garbage: some message or success, nothing else.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  WriteFileBytes(path, Repeat(all, 4));
  std::string failure = Words(ReadFaceFile(path.c_str(), f));
  EXPECT_FALSE(failure.empty());
  unsigned state = 12345;
  for (int round = 0; round < 20; ++round) {
    std::string garbage(4096, '\0');
    for (char& c : garbage) {
      state = state * 1103515245u + 12345u;
      c = static_cast<char>(state >> 24);
    }
    WriteFileBytes(path, garbage);
    failure = Words(ReadFaceFile(path.c_str(), f));
    if (!failure.empty()) {
      EXPECT_EQ(failure.rfind("can't get face", 0), 0u) << failure;
    }
  }
}

// A file of gigabytes (sparse, so it costs no disk) after complete values is not read beyond
// the last flag's comma; one made of NUL bytes fails at its first over-long token.
TEST(FaceDataReader, HugeFilesAreNotReadToTheEnd) {
  TempDir dir;
  const std::string path = dir / "haegiwa.txt";
  WriteFileBytes(path, HaegiwaText(1));
  std::error_code error;
  fs::resize_file(path, 8ull << 30, error);
  if (error) GTEST_SKIP() << "no room for a sparse file here: " << error.message();
  HaegiwaData h;
  EXPECT_FALSE(ReadHaegiwaFile(path.c_str(), h));
  EXPECT_EQ(h.absolute[56].y, 56 * 0.25 - 40);

  WriteFileBytes(path, "");
  fs::resize_file(path, 8ull << 30, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(Words(ReadHaegiwaFile(path.c_str(), h)), "can't get haegiwa feature points");
}

// Each failure in loading order: the message is that of the first file that fails, so a
// fault in a file later in the order is never reported before one in an earlier file.
TEST(StartPopulation, FailureMessagesInLoadingOrder) {
  using Edit = std::function<void(const fs::path&)>;
  auto file = [](int n, const char* name) { return "facedata" + std::to_string(n) + "/" + name; };
  auto remove = [](std::string f) { return [f](const fs::path& d) { fs::remove(d / f); }; };
  auto replace = [](std::string f, std::string bytes) {
    return [f, bytes](const fs::path& d) { WriteFileBytes((d / f).string(), bytes); };
  };
  // The text of a valid file cut right after its point values (no flags at all).
  auto pointsOnly = [](const std::string& text, int pointLines) {
    std::size_t at = 0;
    for (int line = 0; line <= pointLines; ++line) at = text.find('\n', at) + 1;
    return text.substr(0, at);
  };
  const std::string faceNoFlags = pointsOnly(FaceText(3), kFacePointCount);
  const std::string haegiwaNoFlags = pointsOnly(HaegiwaText(24), kHaegiwaPointCount);
  const std::string kamiyousoNoComma = KamiyousoText().substr(0, KamiyousoText().size() - 2);
  std::string haegiwaZero = HaegiwaText(4);
  haegiwaZero.replace(haegiwaZero.find("-5.000000"), 9, "0");
  // 154 and 167 a millionth apart: the normalisation blows every point up past the file bound.
  std::string squeezed;
  for (int k = 0; k < kFacePointCount; ++k) squeezed += k == 154 ? "1,1.000001," : "1,1,";
  squeezed += Repeat("0,", kFaceFlagCount);
  // A hairline anchor a millionth wide is scaled up to the face the same way.
  std::string haegiwaTiny = HaegiwaText(6);
  haegiwaTiny.replace(haegiwaTiny.find("-7.000000"), 9, "-0.000001");

  struct Row {
    const char* situation;
    std::vector<Edit> edits;
    const char* message;
  };
  const std::vector<Row> rows = {
      {"valid set", {}, nullptr},
      {"no data folder",
       {[](const fs::path& d) { fs::remove_all(d); }},
       "can't open face data file"},
      {"face 7 missing", {remove(file(7, "face.txt"))}, "can't open face data file"},
      {"face 9 is a folder",
       {remove(file(9, "face.txt")),
        [&](const fs::path& d) { fs::create_directory(d / file(9, "face.txt")); }},
       "can't open face data file"},
      {"face 24 short in the points",
       {replace(file(24, "face.txt"), "1,2,3,")},
       "can't get face feature points"},
      {"face 3 without flags", {replace(file(3, "face.txt"), faceNoFlags)}, "can't get face flag"},
      {"face 5 squeezed to nothing",
       {replace(file(5, "face.txt"), squeezed)},
       "can't get face feature points"},
      {"hairline 6 fitted from a tiny anchor",
       {replace(file(6, "haegiwa.txt"), haegiwaTiny)},
       "can't get haegiwa feature points"},
      {"face 24 missing and hairline 1 missing",
       {remove(file(24, "face.txt")), remove(file(1, "haegiwa.txt"))},
       "can't open face data file"},
      {"hairline 10 missing and hair elements missing",
       {remove(file(10, "haegiwa.txt")), remove(file(1, "kamiyouso.txt"))},
       "can't open haegiwa data file"},
      {"hairline 2 empty",
       {replace(file(2, "haegiwa.txt"), "")},
       "can't get haegiwa feature points"},
      {"hairline 4 with point 0 at x = 0",
       {replace(file(4, "haegiwa.txt"), haegiwaZero)},
       "can't get haegiwa feature points"},
      {"hairline 24 without flags, hair elements missing",
       {replace(file(24, "haegiwa.txt"), haegiwaNoFlags), remove(file(1, "kamiyouso.txt"))},
       "can't get haegiwa flag"},
      {"hair elements only in facedata2",
       {[&](const fs::path& d) {
         fs::rename(d / file(1, "kamiyouso.txt"), d / file(2, "kamiyouso.txt"));
       }},
       "can't open kamiyouso data file"},
      {"hair elements short",
       {replace(file(1, "kamiyouso.txt"), "1,2,")},
       "can't get kamiyouso feature points"},
      {"hair elements without the last comma",
       {replace(file(1, "kamiyouso.txt"), kamiyousoNoComma)},
       "can't get kamiyouso flag"},
  };
  auto generation = std::make_unique<Individual[]>(kPopulationSize);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.situation);
    TempDir dir;
    const fs::path data = dir.Path() / "Data";
    WriteStartFaces(data);
    for (const Edit& edit : row.edits) edit(data);
    const Message loaded = LoadStartPopulation(generation.get(), data.c_str());
    std::string failure = Words(loaded);
    if (row.message) {
      EXPECT_EQ(failure, row.message);
      // The file it is about, as the reason beside those words (with why, when it would not
      // open).
      const Message where = loaded.Reason();
      EXPECT_EQ(std::string(where.Text()).rfind(data.string() + "/facedata", 0), 0u)
          << where.Text();
      EXPECT_EQ(where.Id() == MessageId::kDataFileUnopened, where.systemError != 0);
    } else {
      EXPECT_EQ(failure, "") << failure;
    }
  }
}

TEST(StartPopulation, FillsAndNormalisesGenerationZero) {
  TempDir dir;
  WriteStartFaces(dir.Path() / "Data");
  auto g = std::make_unique<Individual[]>(kPopulationSize);
  ASSERT_FALSE(LoadStartPopulation(g.get(), (dir.Path() / "Data").c_str()));

  for (int i = 0; i < kPopulationSize; ++i) {
    SCOPED_TRACE(i);
    const int n = i < 24 ? i + 1 : 2;  // records 24..47 are copies of the face of facedata2
    const FaceFeatures& face = g[i].face;
    // 154 and 167 end 210 apart around y = 0; x scaled by the same factor, not shifted.
    EXPECT_NEAR(face.absolute[154].y, 105.0, 1e-9);
    EXPECT_NEAR(face.absolute[167].y, -105.0, 1e-9);
    const double s = 210.0 / (13 * (0.5 + n / 16.0));
    EXPECT_NEAR(face.absolute[10].x, (-10 - n / 8.0) * s, 1e-9);
    EXPECT_EQ(face.flags[7], (7 + n) % 5);
    // Hairline scaled so that its point 0 lands on feature 166's x.
    const HaegiwaData& h = g[i].hair.haegiwa;
    EXPECT_NEAR(h.absolute[0].x, face.absolute[166].x, 1e-9);
    const double r = face.absolute[166].x / (-1.0 - n);
    EXPECT_NEAR(h.absolute[8].y, (8 * 0.25 - 40) * r, 1e-9);
    EXPECT_EQ(h.flags[5], (5 * n) % 4);
    // Every record has the hair elements of facedata1, times 0.6 except the parameters.
    const KamiyousoData& k = g[i].hair.kamiyouso;
    EXPECT_DOUBLE_EQ(k.absolute[3].x, 3.5 * 0.6);
    EXPECT_DOUBLE_EQ(k.absolute[3].y, 6 * 0.6);
    for (int w : kWidthEntries) {
      EXPECT_DOUBLE_EQ(k.absolute[w].x, (3 + w) * 0.6);
      EXPECT_EQ(k.absolute[w].y, 0.5);
    }
    for (int a : kAxisEntries) {
      EXPECT_EQ(k.absolute[a].x, a % 2);
      EXPECT_EQ(k.absolute[a].y, 1.0);
    }
    EXPECT_EQ(k.flags[4], 1);
    // The relative sets are derived: resolving them gives the absolute ones back.
    Individual resolved = g[i];
    ResolveAnchors(resolved);
    for (int p = 0; p < kFacePointCount; ++p) {
      EXPECT_NEAR(resolved.face.absolute[p].x, face.absolute[p].x, 1e-9);
      EXPECT_NEAR(resolved.face.absolute[p].y, face.absolute[p].y, 1e-9);
    }
  }
}

// The three passes on records made by hand, including values a data file may hold that make
// no sense (inf, nan): plain double arithmetic, no trap.
TEST(StartPopulation, NormalisationPasses) {
  auto g = std::make_unique<Individual[]>(kPopulationSize);
  for (int i = 0; i < kPopulationSize; ++i) {
    g[i].face.absolute[154] = {2, 30};
    g[i].face.absolute[167] = {0, -40};
    g[i].face.absolute[166] = {-7, -5};
    g[i].face.absolute[1] = {3, 0};
    g[i].hair.haegiwa.absolute[0] = {-4, 1};
    g[i].hair.haegiwa.absolute[9] = {2, 6};
    g[i].hair.kamiyouso.absolute[8] = {10, 0.3};
    g[i].hair.kamiyouso.absolute[20] = {1, 1};
    g[i].hair.kamiyouso.absolute[21] = {10, 20};
  }
  g[47].face.absolute[2] = {INFINITY, NAN};
  NormalizeLoadedFaces(g.get());
  const double s = 210.0 / 70.0;
  EXPECT_DOUBLE_EQ(g[0].face.absolute[154].y, 105);
  EXPECT_DOUBLE_EQ(g[0].face.absolute[167].y, -105);
  EXPECT_DOUBLE_EQ(g[0].face.absolute[154].x, 2 * s);
  EXPECT_DOUBLE_EQ(g[0].face.absolute[1].y, 5 * s);  // shifted by -(30 - 40) / 2 first
  EXPECT_DOUBLE_EQ(g[0].face.absolute[166].x, -7 * s);
  const double r = -7 * s / -4;
  EXPECT_DOUBLE_EQ(g[0].hair.haegiwa.absolute[0].x, -7 * s);
  EXPECT_DOUBLE_EQ(g[0].hair.haegiwa.absolute[9].y, 6 * r);
  EXPECT_DOUBLE_EQ(g[0].hair.kamiyouso.absolute[8].x, 6);
  EXPECT_DOUBLE_EQ(g[0].hair.kamiyouso.absolute[8].y, 0.3);
  EXPECT_DOUBLE_EQ(g[0].hair.kamiyouso.absolute[20].x, 1);
  EXPECT_DOUBLE_EQ(g[0].hair.kamiyouso.absolute[21].y, 12);
  EXPECT_TRUE(std::isinf(g[47].face.absolute[2].x));
  EXPECT_TRUE(std::isnan(g[47].face.absolute[2].y));
}

}  // namespace

namespace {

// Which file a failed load names, and how.
TEST(StartPopulation, AFailedLoadNamesItsFile) {
  struct Row {
    const char* file;  // within the data folder
    std::function<void(const fs::path&)> edit;
    MessageId where;
    int error;
  };
  const Row rows[] = {
      {"facedata7/face.txt", [](const fs::path& f) { fs::remove(f); }, MessageId::kDataFileUnopened,
       ENOENT},
      {"facedata9/face.txt",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       MessageId::kDataFileUnopened, EISDIR},
      {"facedata3/haegiwa.txt", [](const fs::path& f) { WriteFileBytes(f.string(), "1,2,"); },
       MessageId::kInDataFile, 0},
  };
  auto generation = std::make_unique<Individual[]>(kPopulationSize);
  for (const Row& row : rows) {
    TempDir dir;
    const fs::path data = dir.Path() / "Data";
    WriteStartFaces(data);
    row.edit(data / row.file);
    const Message loaded = LoadStartPopulation(generation.get(), data.c_str());
    const Message where = loaded.Reason();
    EXPECT_EQ(where.Id(), row.where) << row.file;
    EXPECT_EQ(where.Text(), (data / row.file).string());
    EXPECT_EQ(where.systemError, row.error) << row.file;
  }
}

}  // namespace

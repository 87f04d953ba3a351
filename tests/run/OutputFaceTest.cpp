// The output of one face without windows: the seven files, the BMP headers, the sizes of the
// two pictures, reading the face text back, and the messages when the folder is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FaceDataReader.h"
#include "FixtureData.h"
#include "MessageWords.h"
#include "OutputFace.h"
#include "RunState.h"

namespace {

// Runs the output of one face in a scratch working folder and checks what it leaves on disk and
// what it reports. The fixture loads a run, builds the output's context from it and collects
// failure and completion texts in two lists, which the tests compare with the files under Output.
// Pictures are checked through a small BMP header reader, and the texts through the program's own
// file readers. The relative paths rely on the scratch folder being set up before the run is
// loaded.
struct BmpHeader {
  bool ok = false;
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bitsPerPixel = 0;
  int compression = -1;
};

// Joins four bytes, lowest first: 88, 2, 0, 0 gives 88 + 512 = 600. The top byte is widened to
// unsigned before the shift, so that a value of 128 or more does not run into the sign bit of an
// int.
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Reads only the first 34 bytes, up to the end of the compression field. A missing or shorter file
// returns the defaults, whose compression of -1 cannot pass for the 0 of an uncompressed picture.
BmpHeader ReadBmpHeader(const std::string& path) {
  BmpHeader h;
  std::ifstream in(path, std::ios::binary);
  unsigned char b[34] = {};
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return h;
  h.ok = b[0] == 'B' && b[1] == 'M';
  h.width = static_cast<std::int32_t>(U32(b + 18));
  h.height = static_cast<std::int32_t>(U32(b + 22));
  h.bitsPerPixel = b[28] | (b[29] << 8);
  h.compression = static_cast<int>(U32(b + 30));
  return h;
}

class OutputFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    run_ = std::make_unique<RunState>("Data");
    ASSERT_FALSE(run_->LoadError()) << Words(run_->LoadError());
  }
  // The clock and selection are pointers into run_, so the context must not outlive it. Colours
  // are taken at the time of the call, so a test changes them before calling Output.
  OutputContext Context(int cellSize, int previewSize) {
    OutputContext c;
    c.colors = run_->colors;
    c.cellSize = cellSize;
    c.previewSize = previewSize;
    c.clock = &run_->clock;
    c.selection = &run_->selection;
    return c;
  }
  // Both callbacks append, so a message given twice would show up as two entries.
  void Output(const Individual& record, int cellSize, int previewSize) {
    OutputFace(
        record, Context(cellSize, previewSize),
        [this](const Message& t) { failures_.push_back(Words(t)); },
        [this](const Message& t) { done_.push_back(Words(t)); });
  }

  // Declared before run_ and therefore destroyed after it.
  ScratchWorkDir dir_;
  std::unique_ptr<RunState> run_;
  std::vector<std::string> failures_;
  std::vector<std::string> done_;
};

// The expected factors follow 600 divided by the cell size in whole numbers: 300 gives 2, but 301
// gives 1.
TEST(OutputSizesTest, SmallPictureAndSamplingFactor) {
  EXPECT_EQ(SmallPictureSize(150, 372), 372);
  EXPECT_EQ(SmallPictureSize(187, 100), 186);
  EXPECT_EQ(SmallPictureSize(0, 0), 0);
  EXPECT_EQ(BigPictureSamplingFactor(100), 6);
  EXPECT_EQ(BigPictureSamplingFactor(150), 4);
  EXPECT_EQ(BigPictureSamplingFactor(300), 2);
  EXPECT_EQ(BigPictureSamplingFactor(301), 1);
  EXPECT_EQ(BigPictureSamplingFactor(600), 1);
  // Decided: no cell, or a cell above 600, keeps the record's own step.
  EXPECT_EQ(BigPictureSamplingFactor(0), 1);
  EXPECT_EQ(BigPictureSamplingFactor(602), 1);
}

TEST_F(OutputFaceTest, WritesTheSevenFilesAndSaysSo) {
  Individual record = run_->archive.At(0, 4);
  // The sizes differ to show that the larger one, 200, sets the small picture. A cell of 150 has
  // sampling factor 4, so a step left changed in the record would no longer be 1.0.
  Output(record, 150, 200);
  EXPECT_TRUE(failures_.empty());
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0], "顔情報を出力しました");
  for (const char* name : {"mimicesakuhin.bmp", "mimicesakuhin_big.bmp", "face.txt", "haegiwa.txt",
                           "kamiyouso.txt", "colordata.txt", "Rireki.txt"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string("Output/") + name)) << name;
  }
  const BmpHeader small = ReadBmpHeader("Output/mimicesakuhin.bmp");
  EXPECT_TRUE(small.ok);
  EXPECT_EQ(small.width, 200);
  // A BMP may store a negative height to mark rows running from top to bottom, so only the
  // magnitude is compared.
  EXPECT_EQ(std::abs(small.height), 200);
  EXPECT_EQ(small.bitsPerPixel, 24);
  EXPECT_EQ(small.compression, 0);
  const BmpHeader big = ReadBmpHeader("Output/mimicesakuhin_big.bmp");
  EXPECT_TRUE(big.ok);
  EXPECT_EQ(big.width, 600);
  EXPECT_EQ(std::abs(big.height), 600);
  EXPECT_EQ(big.bitsPerPixel, 24);
  EXPECT_EQ(big.compression, 0);
  // The record given to the output is not changed by it (the large picture's step included).
  EXPECT_EQ(record.samplingStep, 1.0);
}

TEST_F(OutputFaceTest, FaceTextReadsBackAsTheRecord) {
  Individual record = run_->archive.At(0, 9);
  Output(record, 100, 100);
  FaceFeatures face;
  ASSERT_FALSE(ReadFaceFile("Output/face.txt", face));
  for (int i = 0; i < kFacePointCount; ++i) {
    // The tolerance is half a unit in the sixth decimal, which leaves room for rounding in the
    // text.
    EXPECT_NEAR(face.absolute[i].x, record.face.absolute[i].x, 5e-7) << i;
    EXPECT_NEAR(face.absolute[i].y, record.face.absolute[i].y, 5e-7) << i;
  }
  for (int i = 0; i < kFaceFlagCount; ++i) EXPECT_EQ(face.flags[i], record.face.flags[i]) << i;
  HaegiwaData haegiwa;
  ASSERT_FALSE(ReadHaegiwaFile("Output/haegiwa.txt", haegiwa));
  EXPECT_NEAR(haegiwa.absolute[0].x, record.hair.haegiwa.absolute[0].x, 5e-7);
  KamiyousoData kamiyouso;
  EXPECT_FALSE(ReadKamiyousoFile("Output/kamiyouso.txt", kamiyouso));
}

TEST_F(OutputFaceTest, PicturesUseTheBackgroundColour) {
  // Three different channel values, so that a swapped byte order would be noticed.
  run_->colors[kBackgroundColor] = MakeColorRef(10, 200, 30);
  Output(run_->archive.At(0, 0), 150, 0);
  std::ifstream in("Output/mimicesakuhin.bmp", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  // Stops here if the file is missing or cut short, since the offset is read from bytes 10 to 13
  // next.
  ASSERT_GT(bytes.size(), 60u);
  const std::uint32_t offset = U32(bytes.data() + 10);
  // The first pixel of the file (a corner of the picture) in blue, green, red order.
  EXPECT_EQ(bytes[offset], 30);
  EXPECT_EQ(bytes[offset + 1], 200);
  EXPECT_EQ(bytes[offset + 2], 10);
}

TEST_F(OutputFaceTest, WithoutTheFolderOneMessageNamesItAndNothingElseHappens) {
  std::filesystem::remove_all("Output");
  Output(run_->archive.At(0, 1), 150, 150);
  EXPECT_EQ(failures_,
            std::vector<std::string>{"出力フォルダがありません。顔情報は出力されませんでした"});
  EXPECT_TRUE(done_.empty());
  EXPECT_FALSE(std::filesystem::exists("Output"));
}

TEST_F(OutputFaceTest, ZeroSizesAreSafe) {
  Output(run_->archive.At(0, 2), 0, 0);
  // The small picture cannot be made at size 0: said, and so no "done".
  EXPECT_EQ(failures_, std::vector<std::string>{"画像ファイルの保存に失敗しました"});
  EXPECT_TRUE(done_.empty());
  // No small picture can be made, and the seven files are replaced together: none is.
  EXPECT_FALSE(std::filesystem::exists("Output/mimicesakuhin.bmp"));
  // A cell size of 0 still has a sampling factor of 1, so the large picture's absence comes from
  // the files being replaced as a group.
  EXPECT_FALSE(std::filesystem::exists("Output/mimicesakuhin_big.bmp"));
  EXPECT_FALSE(std::filesystem::exists("Output/face.txt"));
}

}  // namespace

// Photo files: what is decoded and how, and everything refused with a message before memory or
// time is spent on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PhotoFile.h"
#include "PhotoImage.h"
#include "PhotoStart.h"
#include "PictureFiles.h"
#include "TestFiles.h"

namespace {

// A w x h picture whose pixel (x, y) is red x, green y, blue 7.
std::vector<std::uint32_t> Gradient(int w, int h) {
  // The cast comes before the multiplication so that the product is computed in size_t, not int.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Each pixel is packed as 0xFFRRGGBB. Red and green wrap at 256, so in a picture 3000 wide
      // the pixel at x = 256 has red 0 again.
      px[static_cast<std::size_t>(y) * w + x] =
          0xFF000000u | ((x & 255) << 16) | ((y & 255) << 8) | 7;
    }
  }
  return px;
}

// Writes the gradient to a file and returns the file's bytes, so that tests can alter them in
// memory before decoding. JPEG uses quality 100 to keep the colours close to the gradient.
std::string Written(const TempDir& dir, const char* name, int w, int h, bool jpeg) {
  const std::vector<std::uint32_t> px = Gradient(w, h);
  // The view only points at px, which must therefore live until the picture is written. The last w
  // is the row length in pixels, with no padding.
  const PictureView view{px.data(), w, h, w};
  const std::string path = dir / name;
  EXPECT_TRUE(jpeg ? WriteJpeg(view, path.c_str(), 100) : WritePng(view, path.c_str()));
  return ReadFileBytes(path);
}

PhotoDecode Decode(const std::string& bytes) {
  return DecodePhoto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// The eight EXIF orientations as an APP1 segment put right after a JPEG's start marker.
std::string WithOrientation(const std::string& jpeg, int orientation) {
  // II means little-endian, so the low byte comes first in every number. The block is 26 bytes: 8
  // of header, 2 for the entry count, 12 for the one entry and 4 for the next offset.
  const unsigned char tiff[] = {'I',
                                'I',
                                42,
                                0,
                                8,
                                0,
                                0,
                                0,  // header, IFD at 8
                                1,
                                0,  // one entry
                                0x12,
                                0x01,
                                3,
                                0,
                                1,
                                0,
                                0,
                                0,  // orientation, SHORT, count 1
                                static_cast<unsigned char>(orientation),
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0};  // no next IFD
  std::string app1 = "Exif";
  // The two zero bytes are added by count because a string literal would be cut at its first zero.
  app1 += std::string(2, '\0');
  app1.append(reinterpret_cast<const char*>(tiff), sizeof tiff);
  // A JPEG segment length counts its own two bytes but not the marker. Here 6 + 26 + 2 gives 34,
  // stored high byte first as 00 22.
  const std::size_t length = app1.size() + 2;
  std::string segment = "\xFF\xE1";
  segment += static_cast<char>(length >> 8);
  segment += static_cast<char>(length & 255);
  // The first two bytes are the start marker, which has to stay in front of the new segment.
  return jpeg.substr(0, 2) + segment + app1 + jpeg.substr(2);
}

TEST(PhotoImage, DecodesPngAndJpegAsTheyAre) {
  TempDir dir;
  for (bool jpeg : {false, true}) {
    const PhotoDecode d = Decode(Written(dir, jpeg ? "a.jpg" : "a.png", 40, 30, jpeg));
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.image.width, 40);
    EXPECT_EQ(d.image.height, 30);
    EXPECT_EQ(d.image.scale, 1);
    // Three bytes per pixel, row by row: (12 * 40 + 25) * 3 = 1515.
    const unsigned char* p = &d.image.rgb[(12 * 40 + 25) * 3];  // (25, 12)
    // PNG is lossless and must match exactly, while JPEG may round each channel a little.
    EXPECT_NEAR(p[0], 25, jpeg ? 3 : 0);
    EXPECT_NEAR(p[1], 12, jpeg ? 3 : 0);
    EXPECT_NEAR(p[2], 7, jpeg ? 3 : 0);
  }
}

TEST(PhotoImage, TurnsEveryExifOrientationUpright) {
  TempDir dir;
  const std::string jpeg = Written(dir, "o.jpg", 64, 32, true);
  // Where the stored picture's top-left block ends up, for orientations 1..8 (64 x 32 stored).
  struct Case {
    int orientation, width, x, y;
  };
  // Orientations 5 to 8 swap the sides, so the width becomes 32. With 6, for example, the picture
  // is turned clockwise and its stored top-left corner lands at the top right, (31, 0).
  const Case cases[] = {{1, 64, 0, 0}, {2, 64, 63, 0}, {3, 64, 63, 31}, {4, 64, 0, 31},
                        {5, 32, 0, 0}, {6, 32, 31, 0}, {7, 32, 31, 63}, {8, 32, 0, 63}};
  for (const Case& c : cases) {
    const PhotoDecode d = Decode(WithOrientation(jpeg, c.orientation));
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.image.orientation, c.orientation);
    EXPECT_EQ(d.image.width, c.width) << c.orientation;
    EXPECT_EQ(d.image.photoWidth, c.width);
    const unsigned char* p =
        &d.image.rgb[(static_cast<std::size_t>(c.y) * d.image.width + c.x) * 3];
    // Only the stored top-left corner is this dark. The other corners have red and green sums of
    // about 63, 31 and 94, so a wrong turn or a missing mirroring fails.
    EXPECT_LT(p[0] + p[1], 8) << "orientation " << c.orientation;  // red 0, green 0 there
  }
}

TEST(PhotoImage, LargePhotosAreShrunkWhileDecoding) {
  TempDir dir;
  for (bool jpeg : {false, true}) {
    // 3000 x 2000 is 6 million pixels; halving each side leaves 1500 x 1000. The scale of 2 and
    // the photo width keep the link to the original size.
    const PhotoDecode d = Decode(Written(dir, jpeg ? "big.jpg" : "big.png", 3000, 2000, jpeg));
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_LE(static_cast<long long>(d.image.width) * d.image.height, kMaxWorkingPixels);
    EXPECT_EQ(d.image.width, 1500);
    EXPECT_EQ(d.image.photoWidth, 3000);
    EXPECT_EQ(d.image.scale, 2);
  }
}

// A PNG that claims w x h pixels: signature and header only, the rest cut off.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  TempDir dir;
  std::string png = Written(dir, "h.png", 8, 8, false);
  // Overwrites four bytes with the number, high byte first as PNG stores it: 8660 becomes 00 00 21
  // D4.
  auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  // The signature takes 8 bytes, the chunk's length and type 4 each, so the width starts at 16 and
  // the height at 20. The checksum follows the 13 data bytes, at 29.
  put(16, w);
  put(20, h);
  // The header's checksum over its type and data, so that only the size is wrong.
  put(29,
      static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data()) + 12, 17)));
  return png;
}

TEST(PhotoImage, RefusesDamagedAndForeignFilesWithAMessage) {
  TempDir dir;
  const std::string png = Written(dir, "c.png", 64, 64, false);
  const std::string jpeg = Written(dir, "c.jpg", 64, 64, true);
  std::string flipped = png;
  // XOR with a value other than zero changes the byte whatever it was.
  flipped[png.size() / 2] ^= 0x55;  // inside the pixel data: its checksum no longer holds
  std::string scrambled = jpeg;
  // The first third and the two-byte end marker stay, so the file still starts and ends like a
  // JPEG.
  for (std::size_t i = jpeg.size() / 3; i < jpeg.size() - 2; ++i)
    scrambled[i] = static_cast<char>(0xFF);
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"PNG cut short", png.substr(0, png.size() / 2), "PNG picture is damaged"},
      {"PNG with a flipped byte", flipped, "PNG picture is damaged"},
      {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2), "JPEG picture is damaged"},
      {"JPEG scrambled", scrambled, "JPEG picture is damaged"},
      {"JPEG marker only", "\xFF\xD8\xFF", "JPEG picture is damaged"},
      {"text", "hello, this is not a picture\n", "not a JPEG or PNG"},
      {"empty", "", "not a JPEG or PNG"},
      {"GIF", "GIF89a\x01\x00\x01\x00", "GIF picture"},
      {"50 megapixels", PngHeader(8660, 5774),
       "too large: 8660 x 5774 pixels (50.0 megapixels; at most 40)"},
      {"a huge claim", PngHeader(1000000, 1000000), "too large"},
  };
  // Each message only has to contain the expected words. A refused picture must also leave no
  // pixels behind that a caller could use by mistake.
  for (const Case& c : cases) {
    const PhotoDecode d = Decode(c.bytes);
    EXPECT_FALSE(d.ok) << c.what;
    EXPECT_NE(d.message.find(c.message), std::string::npos) << c.what << ": " << d.message;
    EXPECT_TRUE(d.image.rgb.empty()) << c.what;
  }
}

TEST(PhotoImage, ReadsOnlyRegularFilesWithinTheSizeCap) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  // Opening a FIFO for reading normally waits for a writer. As none ever comes here, a reader that
  // waits would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A 1 GB file without the disk space: its size says enough.
  const std::string huge = dir / "huge.jpg";
  const int fd = open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  // Sets the length without writing data: 1 << 30 bytes are the 1024 MB named in the expected
  // message.
  ASSERT_EQ(ftruncate(fd, 1L << 30), 0);
  close(fd);
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {{fifo, "is not a regular file"},
                        {dir.Path().string(), "is not a regular file"},
                        {huge, "too large for a photo (1024 MB; at most 64 MB)"},
                        {dir / "missing.png", "cannot open"}};
  for (const Case& c : cases) {
    const PhotoFileRead r = ReadPhotoFile(c.path.c_str());
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.path), std::string::npos) << "names the file: " << r.message;
    EXPECT_TRUE(r.bytes.empty());
  }
  // And through the whole load: the file's name leads the decoder's message too.
  WriteFileBytes(dir / "note.png", "not a picture");
  const PhotoDecode d = LoadPhoto((dir / "note.png").c_str());
  // The whole text is compared here, which fixes the quotes and the colon around the path as well.
  EXPECT_EQ(d.message, "'" + (dir / "note.png") + "': it is not a JPEG or PNG picture");
}

TEST(PhotoImage, ExifOrientationOfDamagedDataIsUpright) {
  // Big-endian data that announces five entries and ends right after that count.
  const unsigned char truncated[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 5};
  // The directory offset reads as 0x7FFFFFFF, far beyond these eight bytes, so following it
  // unchecked would read outside the array.
  const unsigned char offsetOutside[] = {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(ExifOrientation(truncated, sizeof truncated), 1);
  EXPECT_EQ(ExifOrientation(offsetOutside, sizeof offsetOutside), 1);
  // Three bytes are less than the eight-byte header, so not even the directory offset can be read.
  EXPECT_EQ(ExifOrientation(truncated, 3), 1);
}

}  // namespace

// RasterSurface beyond the reference pixels: exact clipping to the picture and to a clip
// rectangle, safety with any coordinates, and the saved picture formats.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "PictureFiles.h"
#include "RasterSurface.h"
#include "TestFiles.h"

namespace {

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

// Every pixel of the surface as COLORREFs, row by row.
std::vector<ColorRef> Pixels(const RasterSurface& s, int x0 = 0, int y0 = 0, int w = -1,
                             int h = -1) {
  if (w < 0) w = s.Width();
  if (h < 0) h = s.Height();
  std::vector<ColorRef> out;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) out.push_back(s.PixelAt(x, y));
  }
  return out;
}

int CountColor(const RasterSurface& s, ColorRef c) {
  int n = 0;
  for (ColorRef p : Pixels(s)) n += p == c;
  return n;
}

// One drawing call with random geometry, played at an offset.
struct Shape {
  int kind;  // 0 line, 1 polygon, 2 ellipse, 3 polyline
  int penWidth;
  bool nullBrush;
  std::vector<IntPoint> points;
};

void Play(const Shape& shape, DrawSurface& s, int dx, int dy) {
  const GdiHandle pen = s.CreatePen(shape.penWidth, 0x000000);
  const GdiHandle brush = s.CreateSolidBrush(kRed);
  const GdiHandle oldPen = s.SelectObject(pen);
  const GdiHandle oldBrush =
      s.SelectObject(shape.nullBrush ? s.GetStockObject(kStockNullBrush) : brush);
  std::vector<IntPoint> p = shape.points;
  for (IntPoint& q : p) q = {q.x + dx, q.y + dy};
  switch (shape.kind) {
    case 0:
      s.MoveTo(p[0].x, p[0].y);
      s.LineTo(p[1].x, p[1].y);
      break;
    case 1:
      s.Polygon(p.data(), static_cast<int>(p.size()));
      break;
    case 2:
      s.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
      break;
    default:
      s.Polyline(p.data(), static_cast<int>(p.size()));
      break;
  }
  s.SelectObject(oldPen);
  s.SelectObject(oldBrush);
  s.DeleteObject(pen);
  s.DeleteObject(brush);
}

// Whatever part of a figure lies on a small picture must be exactly the pixels the same figure
// gets on a picture large enough to hold all of it: clipping changes nothing that is seen.
TEST(RasterSurfaceClipping, ClippedFiguresEqualTheUnclippedOnes) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coord(-30, 70);
  std::uniform_int_distribution<int> kindOf(0, 3);
  std::uniform_int_distribution<int> widthOf(0, 6);
  for (int round = 0; round < 400; ++round) {
    Shape shape;
    shape.kind = kindOf(random);
    shape.penWidth = round % 3 == 0 ? 1 : widthOf(random);
    shape.nullBrush = round % 4 == 0;
    const int count = shape.kind == 0 || shape.kind == 2 ? 2 : 3 + round % 6;
    for (int i = 0; i < count; ++i) shape.points.push_back({coord(random), coord(random)});
    RasterSurface small(40, 40);
    RasterSurface large(200, 200);
    Play(shape, small, 0, 0);
    Play(shape, large, 80, 80);
    ASSERT_EQ(Pixels(small), Pixels(large, 80, 80, 40, 40)) << "round " << round;
  }
}

Shape RandomShape(std::mt19937& random, int round) {
  std::uniform_int_distribution<int> coord(-30, 70);
  std::uniform_int_distribution<int> kindOf(0, 3);
  std::uniform_int_distribution<int> widthOf(0, 6);
  Shape shape;
  shape.kind = kindOf(random);
  shape.penWidth = round % 3 == 0 ? 1 : widthOf(random);
  shape.nullBrush = round % 4 == 0;
  const int count = shape.kind == 0 || shape.kind == 2 ? 2 : 3 + round % 6;
  for (int i = 0; i < count; ++i) shape.points.push_back({coord(random), coord(random)});
  return shape;
}

// A clip rectangle keeps exactly the pixels of the unclipped figure that lie inside it (and on
// the picture), and leaves every other pixel as it was. Figures reach past all four sides.
TEST(RasterSurfaceClipping, ClipRectangleKeepsExactlyTheFigurePixelsInsideIt) {
  struct Case {
    const char* name;
    IntRect set;   // as passed to SetClipRect
    IntRect open;  // the pixels left open on the 40 x 40 picture
  };
  const Case cases[] = {
      {"inside", {5, 7, 30, 22}, {5, 7, 30, 22}},
      {"corners swapped", {30, 22, 5, 7}, {5, 7, 30, 22}},
      {"over the top left", {-10, -10, 15, 50}, {0, 0, 15, 40}},
      {"one pixel", {12, 31, 13, 32}, {12, 31, 13, 32}},
      {"whole picture", {0, 0, 40, 40}, {0, 0, 40, 40}},
      {"whole number range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 40, 40}},
      {"no width", {20, 5, 20, 30}, {0, 0, 0, 0}},
      {"off the picture", {40, 0, 90, 40}, {0, 0, 0, 0}},
  };
  std::vector<Shape> shapes;
  std::mt19937 random(777);
  for (int round = 0; round < 400; ++round) shapes.push_back(RandomShape(random, round));
  // Figures far larger than the picture take the long-range paths of the line walk and of the
  // ellipse rows.
  shapes.push_back({0, 1, false, {{INT_MIN, INT_MIN + 5}, {INT_MAX, INT_MAX}}});
  shapes.push_back({0, 9, false, {{-3000000, 20}, {3000000, 21}}});
  shapes.push_back({2, 1, false, {{-100000, -70000}, {100040, 70030}}});
  shapes.push_back({2, 7, false, {{-100000, 3}, {100040, 70030}}});
  shapes.push_back({1, 3, false, {{-90000, -5}, {20, 90000}, {90000, -7}}});
  for (std::size_t round = 0; round < shapes.size(); ++round) {
    const Shape& shape = shapes[round];
    RasterSurface whole(40, 40);
    Play(shape, whole, 0, 0);
    for (const Case& c : cases) {
      RasterSurface clipped(40, 40);
      clipped.SetClipRect(c.set.left, c.set.top, c.set.right, c.set.bottom);
      Play(shape, clipped, 0, 0);
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
          const bool open =
              x >= c.open.left && x < c.open.right && y >= c.open.top && y < c.open.bottom;
          ASSERT_EQ(clipped.PixelAt(x, y), open ? whole.PixelAt(x, y) : 0xFFFFFF)
              << c.name << ", round " << round << ", pixel " << x << "," << y;
        }
      }
    }
  }
}

// Each rectangle replaces the one before (it does not narrow it), and clearing opens the whole
// picture again; a fill is clipped like any figure.
TEST(RasterSurfaceClipping, LaterRectanglesReplaceEarlierOnesUntilCleared) {
  RasterSurface s(30, 30);
  const GdiHandle red = s.CreateSolidBrush(kRed);
  s.SetClipRect(0, 0, 10, 10);
  s.SetClipRect(20, 20, 25, 30);
  s.FillRect(-100, -100, 100, 100, red);
  EXPECT_EQ(CountColor(s, kRed), 5 * 10);
  EXPECT_EQ(s.PixelAt(20, 29), kRed);
  EXPECT_EQ(s.PixelAt(5, 5), 0xFFFFFF);
  s.ClearClipRect();
  s.SelectObject(s.CreatePen(1, kBlue));
  s.MoveTo(0, 0);
  s.LineTo(30, 30);
  EXPECT_EQ(CountColor(s, kBlue), 30);
}

TEST(RasterSurfaceClipping, FarAwayFiguresLeaveThePictureAlone) {
  RasterSurface s(30, 20);
  const GdiHandle pen = s.CreatePen(5, 0x000000);
  s.SelectObject(pen);
  s.MoveTo(-1000000, 5);
  s.LineTo(-1000, 5);
  s.Ellipse(100000, 100000, 100020, 100020);
  const IntPoint triangle[3] = {{40, 0}, {90, 0}, {60, 30}};
  s.Polygon(triangle, 3);
  s.FillRect(-50, -50, 0, 100, s.CreateSolidBrush(kRed));
  EXPECT_EQ(CountColor(s, 0xFFFFFF), 30 * 20);
}

// Coordinates anywhere in the 32-bit range: no overflow, no write outside the picture, no
// endless stepping. The lines through the picture still paint it.
TEST(RasterSurfaceSafety, ExtremeCoordinatesAreDrawnClipped) {
  const int lo = INT_MIN;
  const int hi = INT_MAX;
  for (int width : {1, 2, 7, 100000}) {
    RasterSurface s(64, 48);
    const GdiHandle pen = s.CreatePen(width, 0x000000);
    s.SelectObject(pen);
    s.SelectObject(s.CreateSolidBrush(kRed));
    s.MoveTo(lo, lo);
    s.LineTo(hi, hi);
    s.MoveTo(hi, lo);
    s.LineTo(lo, hi);
    s.MoveTo(lo, 10);
    s.LineTo(hi, 10);
    s.MoveTo(20, hi);
    s.LineTo(20, lo);
    s.MoveTo(hi, hi);
    s.LineTo(hi, hi);
    const IntPoint big[4] = {{lo, lo}, {hi, lo + 7}, {hi - 3, hi}, {lo + 1, hi - 5}};
    s.Polygon(big, 4);
    s.Polyline(big, 4);
    s.Ellipse(lo, lo, hi, hi);
    s.Ellipse(-40000, 0, 40000, 30);
    s.Ellipse(hi, hi, lo, lo);
    s.FillRect(lo, lo, hi, hi, s.CreateSolidBrush(kBlue));
    EXPECT_EQ(CountColor(s, kBlue), 64 * 48) << "width " << width;
    s.MoveTo(lo, lo);
    s.LineTo(hi, hi);
    EXPECT_EQ(s.PixelAt(30, 30), 0x000000) << "width " << width;
    EXPECT_EQ(s.PixelAt(-1, 0), 0);  // outside reads as 0 too, never from memory
  }
}

TEST(RasterSurfaceSafety, EmptyPicturesTakeEveryCall) {
  for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 10}, std::pair{10, 0}, std::pair{-5, -5}}) {
    RasterSurface s(w, h);
    EXPECT_EQ(s.Width() * s.Height(), 0);
    s.SelectObject(s.CreatePen(3, 0));
    s.MoveTo(0, 0);
    s.LineTo(5, 5);
    const IntPoint p[3] = {{0, 0}, {5, 0}, {0, 5}};
    s.Polygon(p, 3);
    s.Ellipse(0, 0, 5, 5);
    s.FillRect(0, 0, 5, 5, s.GetStockObject(kStockWhiteBrush));
    s.Clear(kRed);
    EXPECT_FALSE(s.SaveImage("/tmp/never-written.bmp"));
  }
}

TEST(RasterSurfacePens, WidthZeroDrawsLikeWidthOne) {
  RasterSurface a(30, 30);
  RasterSurface b(30, 30);
  const IntPoint p[4] = {{2, 3}, {27, 9}, {14, 28}, {3, 17}};
  a.SelectObject(a.CreatePen(0, 0x123456));
  b.SelectObject(b.CreatePen(1, 0x123456));
  for (RasterSurface* s : {&a, &b}) {
    s->Polygon(p, 4);
    s->Ellipse(5, 5, 20, 14);
    s->MoveTo(0, 29);
    s->LineTo(29, 0);
  }
  EXPECT_EQ(Pixels(a), Pixels(b));
  EXPECT_GT(CountColor(a, 0x123456), 50);
}

TEST(RasterSurfacePens, NullPenAndNullBrushPaintNothing) {
  RasterSurface s(20, 20);
  s.SelectObject(s.GetStockObject(kStockNullPen));
  s.SelectObject(s.GetStockObject(kStockNullBrush));
  const IntPoint p[3] = {{1, 1}, {18, 2}, {5, 17}};
  s.Polygon(p, 3);
  s.Polyline(p, 3);
  s.Ellipse(2, 2, 15, 15);
  s.MoveTo(0, 0);
  s.LineTo(19, 19);
  EXPECT_EQ(CountColor(s, 0xFFFFFF), 400);
}

TEST(RasterSurfaceColors, ColorRefRedIsTheLowByte) {
  RasterSurface s(4, 4);
  s.FillRect(0, 0, 2, 4, s.CreateSolidBrush(MakeColorRef(200, 100, 50)));
  EXPECT_EQ(s.Pixels()[s.Stride() + 1], 0xFFC86432u);  // 0xFFRRGGBB in the buffer
  EXPECT_EQ(s.PixelAt(1, 1), MakeColorRef(200, 100, 50));
  // FillRect leaves out the right column and the bottom row; the rectangle may come reversed.
  EXPECT_EQ(s.PixelAt(2, 1), 0xFFFFFF);
  s.FillRect(4, 4, 3, 3, s.CreateSolidBrush(kBlue));
  EXPECT_EQ(s.PixelAt(3, 3), kBlue);
  EXPECT_EQ(CountColor(s, kBlue), 1);
}

// The 24-bit BMP header: bits per pixel at offset 28, compression at offset 30, and the pixels
// stored bottom-up as blue, green, red, each row padded to four bytes.
TEST(RasterSurfaceSave, BmpIsUncompressed24Bit) {
  TempDir dir;
  RasterSurface s(5, 3);
  s.Clear(MakeColorRef(10, 20, 30));
  s.FillRect(0, 2, 1, 3, s.CreateSolidBrush(MakeColorRef(1, 2, 3)));  // bottom-left pixel
  ASSERT_TRUE(s.SaveImage((dir / "face.bmp").c_str()));
  const std::string bytes = ReadFileBytes(dir / "face.bmp");
  ASSERT_EQ(bytes.size(), 54u + 3 * 16);  // rows of 15 bytes padded to 16
  auto u8 = [&](int at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])); };
  auto u16 = [&](int at) { return u8(at) | u8(at + 1) << 8; };
  auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(u32(2), bytes.size());
  EXPECT_EQ(u32(18), 5u);  // width
  EXPECT_EQ(u32(22), 3u);  // height, positive: bottom-up
  EXPECT_EQ(u16(28), 24u);
  EXPECT_EQ(u32(30), 0u);
  EXPECT_EQ(u32(34), 3u * 16);
  const int pixels = static_cast<int>(u32(10));
  EXPECT_EQ(u8(pixels), 3u);  // first stored row is the bottom row: blue, green, red
  EXPECT_EQ(u8(pixels + 1), 2u);
  EXPECT_EQ(u8(pixels + 2), 1u);
  EXPECT_EQ(u8(pixels + 3), 30u);
  EXPECT_EQ(u8(pixels + 15), 0u);  // padding
  EXPECT_EQ(u8(pixels + 16), 30u);
}

TEST(RasterSurfaceSave, PngByExtensionInAnyCaseAndUnwritablePaths) {
  TempDir dir;
  RasterSurface s(7, 6);
  s.SelectObject(s.CreatePen(2, kRed));
  s.MoveTo(1, 1);
  s.LineTo(5, 4);
  for (const char* name : {"face.PNG", "face.png", "face.pNg"}) {
    ASSERT_TRUE(s.SaveImage((dir / name).c_str())) << name;
    EXPECT_EQ(ReadFileBytes(dir / name).substr(0, 4), "\x89PNG") << name;
  }
  for (const char* name : {"face.bmp", "face.pn", "png", "face.png.bmp"}) {
    ASSERT_TRUE(s.SaveImage((dir / name).c_str())) << name;
    EXPECT_EQ(ReadFileBytes(dir / name).substr(0, 2), "BM") << name;
  }
  EXPECT_FALSE(s.SaveImage((dir / "missing/face.bmp").c_str()));
  EXPECT_FALSE(s.SaveImage((dir / "missing/face.png").c_str()));
  EXPECT_FALSE(s.SaveImage(nullptr));
  EXPECT_FALSE(s.SaveImage("/dev/full"));
}

// The JPEG writer: a baseline file with its 100-dpi header, and a write that fails part way (a
// full disk) leaves the target as it was instead of ending the process as libjpeg would.
TEST(PictureFiles, JpegIsWrittenWholeOrNotAtAll) {
  TempDir dir;
  RasterSurface s(64, 48);
  s.FillRect(0, 0, 32, 48, s.CreateSolidBrush(kRed));
  const PictureView view{s.Pixels(), s.Width(), s.Height(), s.Stride()};
  const std::string path = dir / "face.jpg";
  ASSERT_TRUE(WriteJpeg(view, path.c_str()));
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes.substr(0, 4), "\xFF\xD8\xFF\xE0");
  EXPECT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5));
  EXPECT_EQ(bytes.substr(13, 5), std::string("\x01\0\x64\0\x64", 5));  // dots per inch, 100
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9");
  {
    FileSizeLimit limit(200);
    ASSERT_TRUE(limit.Ok());
    EXPECT_FALSE(WriteJpeg(view, path.c_str(), 100));
  }
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_FALSE(WriteJpeg(view, (dir / "missing/face.jpg").c_str()));
  EXPECT_FALSE(WriteJpeg(PictureView{}, path.c_str()));
}

}  // namespace

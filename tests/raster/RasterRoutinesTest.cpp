// The raster routines' shortcuts against the plain routines they stand for: a wide pen's short
// segments drawn from stored shapes, and polygon outlines drawn pair by pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PixelTarget.h"
#include "WidePen.h"

namespace {

// A small picture with a window that may leave a margin on every side.
struct Grid {
  static constexpr int kSize = 40;
  std::vector<std::uint32_t> bits = std::vector<std::uint32_t>(kSize * kSize, 0);
  PixelTarget Target(int margin) {
    return PixelTarget{bits.data(), kSize,  kSize,          kSize,
                       margin,      margin, kSize - margin, kSize - margin};
  }
};

// Short segments of every direction, at every width the shapes are stored for and a few beyond,
// with the pen's width changed up and down between them (the stored shapes belong to one width),
// inside the window and cut by each of its sides.
TEST(WidePenShortcuts, SegmentsPaintTheirDotsAndBody) {
  WidePen pen;
  for (int width : {2, 3, 2, 4, 5, 6, 7, 8, 9, 12, 3}) {
    pen.SetWidth(width);
    for (int dy = -5; dy <= 5; ++dy) {
      for (int dx = -5; dx <= 5; ++dx) {
        for (IntPoint from : {IntPoint{20, 20}, IntPoint{9, 20}, IntPoint{20, 9}, IntPoint{30, 21},
                              IntPoint{19, 31}, IntPoint{6, 6}}) {
          const IntPoint to{from.x + dx, from.y + dy};
          Grid shortcut;
          Grid plain;
          pen.Segment(shortcut.Target(8), from, to, 1);
          pen.Dot(plain.Target(8), from, 1);
          if (dx != 0 || dy != 0) {
            pen.Body(plain.Target(8), from, to, 1);
            pen.Dot(plain.Target(8), to, 1);
          }
          ASSERT_EQ(shortcut.bits, plain.bits) << "width " << width << " from " << from.x << ","
                                               << from.y << " by " << dx << "," << dy;
        }
      }
    }
  }
}

// Open and closed outlines mixing short pairs, long pairs and repeated points: a dot at every
// point and a body between neighbours, nothing more.
TEST(WidePenShortcuts, StrokesPaintADotAtEveryPointAndABodyBetweenNeighbours) {
  const std::vector<std::vector<IntPoint>> lines = {
      {{10, 10}, {11, 11}},
      {{10, 10}, {10, 10}},
      {{10, 10}, {30, 12}, {31, 13}, {31, 13}, {29, 30}},
      {{5, 20}, {7, 21}, {9, 21}, {12, 22}, {14, 24}, {14, 27}, {30, 35}, {33, 36}},
      {{20, 2}, {21, 3}, {23, 3}, {22, 6}, {3, 4}},
  };
  WidePen pen;
  for (int width : {2, 3, 6, 9}) {
    pen.SetWidth(width);
    for (const std::vector<IntPoint>& line : lines) {
      const int count = static_cast<int>(line.size());
      for (bool closed : {false, true}) {
        Grid shortcut;
        Grid plain;
        pen.Stroke(shortcut.Target(4), line.data(), count, closed, 1);
        for (int i = 0; i < count; ++i) {
          pen.Dot(plain.Target(4), line[i], 1);
          if (i + 1 < count) pen.Body(plain.Target(4), line[i], line[i + 1], 1);
        }
        if (closed) pen.Body(plain.Target(4), line[count - 1], line[0], 1);
        EXPECT_EQ(shortcut.bits, plain.bits)
            << "width " << width << ", " << count << " points, closed " << closed;
      }
    }
  }
}

}  // namespace

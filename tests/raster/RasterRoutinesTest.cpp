// The raster routines' shortcuts against the plain routines they stand for: a wide pen's short
// segments drawn from stored shapes, outlines drawn pair by pair, and polygons filled as chains
// of edges against the fill rule worked out pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "PixelTarget.h"
#include "PolygonFill.h"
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

// The alternate rule for one pixel: on row y every edge crossing the row at X puts the pixels
// from ceil(X) on one crossing further right; an odd count of crossings at or left of x is
// inside.
bool InsideByRule(const std::vector<IntPoint>& points, int x, int y) {
  int crossings = 0;
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) {
    IntPoint a = points[i];
    IntPoint b = points[(i + 1) % n];
    if (a.y > b.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    const std::int64_t num = std::int64_t{y - a.y} * (b.x - a.x);
    const std::int64_t dy = b.y - a.y;
    const std::int64_t floor = num / dy - (num % dy != 0 && num < 0 ? 1 : 0);
    const std::int64_t ceil = a.x + floor + (num % dy != 0 ? 1 : 0);
    crossings += ceil <= x;
  }
  return crossings % 2 == 1;
}

// Outlines like the faces' curves (hundreds of steps of a pixel or two, level runs, repeated
// points, doubling back), coarse random polygons that cross themselves, and both cut by the
// window or lying partly off the picture.
TEST(PolygonFillerChains, FillsExactlyThePixelsTheRuleGives) {
  std::mt19937 random(2024);
  PolygonFiller filler(4);  // small, so that the scratch buffers must grow
  for (int round = 0; round < 300; ++round) {
    std::vector<IntPoint> points;
    if (round % 2 == 0) {
      std::uniform_int_distribution<int> step(-2, 2);
      IntPoint p{std::uniform_int_distribution<int>(-5, 45)(random),
                 std::uniform_int_distribution<int>(-5, 45)(random)};
      const int count = std::uniform_int_distribution<int>(3, 200)(random);
      for (int i = 0; i < count; ++i) {
        points.push_back(p);
        p = {p.x + step(random), p.y + step(random)};
      }
    } else {
      std::uniform_int_distribution<int> coord(-15, 55);
      const int count = std::uniform_int_distribution<int>(3, 12)(random);
      for (int i = 0; i < count; ++i) points.push_back({coord(random), coord(random)});
    }
    const int margin = round % 3 == 0 ? 0 : 6;
    Grid grid;
    const PixelTarget target = grid.Target(margin);
    filler.Fill(target, points.data(), static_cast<int>(points.size()), 1);
    for (int y = 0; y < Grid::kSize; ++y) {
      for (int x = 0; x < Grid::kSize; ++x) {
        const bool inWindow =
            x >= target.left && x < target.right && y >= target.top && y < target.bottom;
        const std::uint32_t expected = inWindow && InsideByRule(points, x, y) ? 1 : 0;
        ASSERT_EQ(grid.bits[y * Grid::kSize + x], expected)
            << "round " << round << ", pixel " << x << "," << y;
      }
    }
  }
}

}  // namespace

// Runs are written with overlapping and aligned stores: every start within a 16-byte line and
// every length up to a few lines sets exactly the run's pixels.
TEST(SpanFill, SetsExactlyTheRunAtAnyAlignmentAndLength) {
  std::vector<std::uint32_t> bits(160);
  for (int start = 1; start <= 8; ++start) {
    for (int count = 0; count <= 100; ++count) {
      std::fill(bits.begin(), bits.end(), 1u);
      Fill(bits.data() + start, count, 7u);
      for (int i = 0; i < static_cast<int>(bits.size()); ++i) {
        const bool inRun = i >= start && i < start + count;
        ASSERT_EQ(bits[i], inRun ? 7u : 1u)
            << "start " << start << " count " << count << " at " << i;
      }
    }
  }
}

// Antialiased figures by coverage, straight into a pixel window: closed outlines filled with the
// share of each pixel they cover (even-odd or non-zero, several outlines at once), and 1-pixel
// lines that split each step between the two pixels they pass between.
#pragma once

#include <cstdint>
#include <vector>

#include "PixelTarget.h"

// A point in pixel units: pixel (x, y) is the square x..x+1 x y..y+1.
struct CoveragePoint {
  double x = 0;
  double y = 0;
};

class CoverageFiller {
 public:
  // Sample rows per pixel row; each covers the row's share exactly from left to right.
  static constexpr int kSubRows = 4;

  // Starts a new figure.
  void Clear() { edges_.clear(); }
  // Adds a closed outline. With `positive` the outline is turned, if needed, so that it winds
  // the same way as every other outline added so (a union under the non-zero rule).
  void AddOutline(const CoveragePoint* points, int count, bool positive = false);
  // Adds a closed outline wound the other way from the positive ones (a hole under non-zero).
  void AddHole(const CoveragePoint* points, int count);
  // Paints the figure's pixels with `pixel`, each mixed with what is there by the share covered.
  void Fill(const PixelTarget& target, std::uint32_t pixel, bool nonZero);

 private:
  struct Edge {
    double x0, y0, y1;  // y0 < y1
    double dxdy;        // x change per unit of y
    int direction;      // +1 downwards in the outline's order, -1 upwards
  };
  struct Crossing {
    double x;
    int direction;
  };
  void AddEdges(const CoveragePoint* points, int count, bool reverse);

  std::vector<Edge> edges_;
  std::vector<Edge> active_;
  std::vector<Crossing> crossings_;
  // Per pixel of a row: the change of covered width there; all 0 between rows.
  std::vector<std::int32_t> changes_;
};

// `over` mixed into `under` by alpha 0..256, red and blue in one multiply.
inline std::uint32_t MixPixel(std::uint32_t under, std::uint32_t over, int alpha) {
  const std::uint32_t a = static_cast<std::uint32_t>(alpha);
  const std::uint32_t na = 256u - a;
  const std::uint32_t rb = ((over & 0x00FF00FFu) * a + (under & 0x00FF00FFu) * na) >> 8;
  const std::uint32_t g = ((over & 0x0000FF00u) * a + (under & 0x0000FF00u) * na) >> 8;
  return 0xFF000000u | (rb & 0x00FF00FFu) | (g & 0x0000FF00u);
}

// Mixes `pixel` into the target's pixel (x, y) by alpha 0..256, inside the window only.
inline void BlendPixel(const PixelTarget& t, int x, int y, std::uint32_t pixel, int alpha) {
  if (alpha <= 0 || x < t.left || x >= t.right || y < t.top || y >= t.bottom) return;
  std::uint32_t& p = t.Row(y)[x];
  p = alpha >= 256 ? pixel : MixPixel(p, pixel, alpha);
}

// A 1-pixel line from `from` up to, not including, `to`, in pixel-index units (pixel (x, y)'s
// centre is at x, y): at each pixel along its major axis the two pixels across it share the
// step by how near the line passes their centres.
void DrawCoverageLine(const PixelTarget& target, CoveragePoint from, CoveragePoint to,
                      std::uint32_t pixel);

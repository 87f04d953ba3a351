// The drawing surfaces against the reference pixels of the device context: every reference
// script is played on a surface and the picture compared with the expected grid. The raster
// surface must match exactly, apart from a few listed ellipse cases; the painter surface is
// measured and held to loose bounds.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GdiScript.h"
#include "PainterSurface.h"
#include "RasterImage.h"

namespace {

std::string DataPath(const char* file) {
  return std::string(MIMIC_TEST_DATA) + "/gdi-reference/" + file;
}

char CharOf(QRgb c) {
  if (c == qRgb(255, 255, 255)) return '.';
  if (c == qRgb(0, 0, 0)) return '#';
  if (c == qRgb(255, 0, 0)) return 'o';
  return '?';
}

std::vector<std::string> Grid(const QImage& image) {
  std::vector<std::string> rows(image.height(), std::string(image.width(), '.'));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) rows[y][x] = CharOf(image.pixel(x, y));
  }
  return rows;
}

std::vector<std::string> RenderRaster(const GdiCase& c) {
  RasterSurface surface(c.width, c.height);
  PlayGdiScript(c, surface);
  return Grid(ImageOf(surface));
}

std::vector<std::string> RenderPainter(const GdiCase& c) {
  QImage image(c.width, c.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterSurface surface(painter);
    PlayGdiScript(c, surface);
  }
  return Grid(image);
}

// The kind of a case, from its name: random cases by their prefix, hand cases all together.
std::string KindOf(const std::string& name, bool hand) {
  return hand ? "hand" : name.substr(0, name.rfind('_'));
}

struct Tally {
  int cases = 0;
  int exact = 0;
  long inked = 0;     // pixels painted in the expected grids
  long mismatch = 0;  // pixels that differ
  long astray = 0;    // pixels of either grid with no pixel of their colour within one step
                      // in the other grid
  double Ratio() const { return inked == 0 ? 0.0 : double(mismatch) / double(inked); }
  double AstrayRatio() const { return inked == 0 ? 0.0 : double(astray) / double(inked); }
};

// Pixels of `a` that have no pixel of the same colour at or next to them in `b`.
long Astray(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  long count = 0;
  const int h = static_cast<int>(a.size());
  for (int y = 0; y < h; ++y) {
    const int w = static_cast<int>(a[y].size());
    for (int x = 0; x < w; ++x) {
      if (a[y][x] == '.') continue;
      bool near = false;
      for (int v = y - 1; v <= y + 1 && !near; ++v) {
        for (int u = x - 1; u <= x + 1 && !near; ++u) {
          near = v >= 0 && v < h && u >= 0 && u < w && b[v][u] == a[y][x];
        }
      }
      count += !near;
    }
  }
  return count;
}

struct Results {
  bool loaded = false;
  int caseCount = 0;
  std::map<std::string, Tally> kinds;
  std::map<std::string, long> differing;  // case name -> pixels that differ
};

Results Measure(const char* title,
                const std::function<std::vector<std::string>(const GdiCase&)>& render) {
  Results results;
  std::vector<GdiCase> hand;
  std::vector<GdiCase> random;
  results.loaded = ReadGdiScripts(DataPath("cases.txt"), &hand) &&
                   ReadGdiExpected(DataPath("cases-expected.txt"), &hand) &&
                   ReadGdiScripts(DataPath("random-cases.txt"), &random) &&
                   ReadGdiExpected(DataPath("random-expected.txt"), &random);
  results.caseCount = static_cast<int>(hand.size() + random.size());
  // MIMIC_GDI_DIFF=part-of-a-name prints the grids of the differing cases whose name has it.
  const char* show = std::getenv("MIMIC_GDI_DIFF");
  for (int pass = 0; pass < 2; ++pass) {
    for (const GdiCase& c : pass == 0 ? hand : random) {
      Tally& tally = results.kinds[KindOf(c.name, pass == 0)];
      const std::vector<std::string> got = render(c);
      long bad = 0;
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
          const bool known = y < int(c.rows.size()) && x < int(c.rows[y].size());
          const char want = known ? c.rows[y][x] : '?';
          if (want != '.') ++tally.inked;
          if (want != got[y][x]) ++bad;
        }
      }
      ++tally.cases;
      tally.mismatch += bad;
      tally.astray += Astray(c.rows, got) + Astray(got, c.rows);
      if (bad == 0) {
        ++tally.exact;
        continue;
      }
      results.differing[c.name] = bad;
      if (show != nullptr && c.name.find(show) != std::string::npos) {
        std::printf("%s %s: %ld pixels differ (expected | drawn)\n", title, c.name.c_str(), bad);
        for (int y = 0; y < c.height; ++y) {
          std::printf("  %s | %s\n", c.rows[y].c_str(), got[y].c_str());
        }
      }
    }
  }
  std::printf("%s surface against the reference:\n", title);
  for (const auto& [kind, t] : results.kinds) {
    std::printf(
        "  %-12s %3d/%3d cases exact, %5ld of %6ld inked pixels differ (%5.2f %%), "
        "%4ld astray (%5.2f %%)\n",
        kind.c_str(), t.exact, t.cases, t.mismatch, t.inked, 100.0 * t.Ratio(), t.astray,
        100.0 * t.AstrayRatio());
  }
  return results;
}

TEST(GdiReference, RasterSurfaceMatchesTheReference) {
  const Results r = Measure("Raster", RenderRaster);
  ASSERT_TRUE(r.loaded);
  ASSERT_EQ(r.caseCount, 37 + 470);
  // The cases that differ, and by how many pixels at most. A wide pen round an ellipse is our
  // own band of pen dots along the outline; the others are flat or needle-thin ellipses where
  // the reference shows stray pixels or drops a row.
  const std::map<std::string, long> allowed = {
      {"ellipse_pen4_brush", 8}, {"rell_pen1_53", 18}, {"rell_null_53", 18}, {"rell_null_6", 13},
      {"rell_null_14", 5},       {"rell_null_18", 6},  {"rell_null_30", 12},
  };
  for (const auto& [name, pixels] : r.differing) {
    const auto it = allowed.find(name);
    if (it == allowed.end()) {
      ADD_FAILURE() << name << ": " << pixels << " pixels differ; it should match exactly";
    } else {
      EXPECT_LE(pixels, it->second) << name;
    }
  }
  for (const char* kind :
       {"rl1", "rpoly_null", "rpoly_pen1", "rwide2", "rwide3", "rwide4", "rwide5", "rwide6"}) {
    const Tally& t = r.kinds.at(kind);
    EXPECT_EQ(t.exact, t.cases) << kind;
  }
}

// QPainter cannot follow the device context's pixel rules everywhere; the painter surface is
// for printing. It must still put the figures in the right places: nearly every pixel has one
// of its colour at most one step away in the reference, and the other way round.
TEST(GdiReference, PainterSurfaceStaysCloseToTheReference) {
  const Results r = Measure("Painter", RenderPainter);
  ASSERT_TRUE(r.loaded);
  for (const auto& [kind, t] : r.kinds) EXPECT_LT(t.AstrayRatio(), 0.05) << kind;
}

}  // namespace

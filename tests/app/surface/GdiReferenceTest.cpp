// The raster surface against the reference pixels of the device context: every reference
// script is played on a RasterSurface and the picture compared with the expected grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "GdiScript.h"
#include "RasterSurface.h"

namespace {

std::string DataPath(const char* file) {
  return std::string(MIMIC_TEST_DATA) + "/gdi-reference/" + file;
}

char CharOf(ColorRef c) {
  if (c == 0xFFFFFF) return '.';
  if (c == kScriptPen) return '#';
  if (c == kScriptBrush) return 'o';
  return '?';
}

// The kind of a case, from its name: random cases by their prefix, hand cases all together.
std::string KindOf(const std::string& name, bool hand) {
  if (hand) return "hand";
  const std::size_t cut = name.rfind('_');
  return name.substr(0, cut);
}

struct Tally {
  int cases = 0;
  int exact = 0;
  long inked = 0;     // pixels painted in the expected grids
  long mismatch = 0;  // pixels that differ
  double Ratio() const { return inked == 0 ? 0.0 : double(mismatch) / double(inked); }
};

std::vector<std::string> Render(const GdiCase& c) {
  RasterSurface surface(c.width, c.height);
  PlayGdiScript(c, surface);
  std::vector<std::string> rows(c.height, std::string(c.width, '.'));
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) rows[y][x] = CharOf(surface.PixelAt(x, y));
  }
  return rows;
}

class GdiReferenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tallies_ = new std::map<std::string, Tally>;
    std::vector<GdiCase> hand;
    std::vector<GdiCase> random;
    loaded_ = ReadGdiScripts(DataPath("cases.txt"), &hand) &&
              ReadGdiExpected(DataPath("cases-expected.txt"), &hand) &&
              ReadGdiScripts(DataPath("random-cases.txt"), &random) &&
              ReadGdiExpected(DataPath("random-expected.txt"), &random);
    caseCount_ = static_cast<int>(hand.size() + random.size());
    const char* show = std::getenv("MIMIC_GDI_DIFF");
    for (int pass = 0; pass < 2; ++pass) {
      for (const GdiCase& c : pass == 0 ? hand : random) {
        Tally& tally = (*tallies_)[KindOf(c.name, pass == 0)];
        const std::vector<std::string> got = Render(c);
        long bad = 0;
        for (int y = 0; y < c.height; ++y) {
          for (int x = 0; x < c.width; ++x) {
            const char want =
                y < int(c.rows.size()) && x < int(c.rows[y].size()) ? c.rows[y][x] : '?';
            if (want != '.') ++tally.inked;
            if (want != got[y][x]) ++bad;
          }
        }
        ++tally.cases;
        if (bad == 0) ++tally.exact;
        tally.mismatch += bad;
        if (show != nullptr && bad != 0 && c.name.find(show) != std::string::npos) {
          std::printf("%s: %ld pixels differ (expected | ours)\n", c.name.c_str(), bad);
          for (int y = 0; y < c.height; ++y) {
            std::printf("  %s | %s\n", c.rows[y].c_str(), got[y].c_str());
          }
        }
      }
    }
    for (const auto& [kind, t] : *tallies_) {
      std::printf("%-12s %3d/%3d exact, %5ld of %6ld inked pixels differ (%.2f %%)\n", kind.c_str(),
                  t.exact, t.cases, t.mismatch, t.inked, 100.0 * t.Ratio());
    }
  }
  static void TearDownTestSuite() { delete tallies_; }

  static const Tally& Of(const std::string& kind) { return (*tallies_)[kind]; }

  static inline std::map<std::string, Tally>* tallies_ = nullptr;
  static inline bool loaded_ = false;
  static inline int caseCount_ = 0;
};

TEST_F(GdiReferenceTest, AllReferenceDataIsRead) {
  ASSERT_TRUE(loaded_);
  EXPECT_EQ(caseCount_, 37 + 470);
}

}  // namespace

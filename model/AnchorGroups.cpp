// The anchor groups of the three point blocks as one table, and the two conversions between
// the relative point sets (offsets from the anchor) and the absolute ones (face frame).
#include "AnchorGroups.h"

#include <array>
#include <cstddef>

namespace {

enum class Block { kFace, kHaegiwa, kKamiyouso };

// A run of consecutive points [first, last] of one block that hang on one anchor. An anchor
// whose group is not one run has several rows. Every point not listed stands alone.
struct AnchorRun {
  Block block;
  int anchor;
  int first;
  int last;
};

constexpr AnchorRun kAnchorRuns[] = {
    // Face block.
    {Block::kFace, 9, 0, 8},
    {Block::kFace, 9, 10, 23},
    {Block::kFace, 9, 25, 27},
    {Block::kFace, 28, 29, 41},
    {Block::kFace, 58, 42, 57},
    {Block::kFace, 58, 59, 60},
    {Block::kFace, 77, 61, 76},
    {Block::kFace, 77, 78, 90},
    {Block::kFace, 92, 91, 91},
    {Block::kFace, 92, 93, 95},
    {Block::kFace, 92, 97, 97},
    {Block::kFace, 98, 99, 113},
    {Block::kFace, 122, 114, 121},
    {Block::kFace, 122, 123, 126},
    {Block::kFace, 128, 127, 127},
    {Block::kFace, 128, 129, 146},
    {Block::kFace, 154, 147, 153},
    {Block::kFace, 154, 155, 157},
    {Block::kFace, 161, 158, 160},
    {Block::kFace, 161, 162, 165},
    // Haegiwa block.
    {Block::kHaegiwa, 0, 1, 23},
    {Block::kHaegiwa, 24, 25, 39},
    {Block::kHaegiwa, 40, 41, 56},
    // Kamiyouso block.
    {Block::kKamiyouso, 1, 0, 0},
    {Block::kKamiyouso, 1, 2, 4},
    {Block::kKamiyouso, 5, 6, 7},
    {Block::kKamiyouso, 5, 9, 9},
    {Block::kKamiyouso, 11, 12, 18},
    {Block::kKamiyouso, 11, 21, 30},
    {Block::kKamiyouso, 31, 32, 38},
    {Block::kKamiyouso, 31, 41, 50},
    {Block::kKamiyouso, 51, 52, 54},
    {Block::kKamiyouso, 51, 57, 59},
    {Block::kKamiyouso, 60, 61, 67},
    {Block::kKamiyouso, 60, 70, 79},
    {Block::kKamiyouso, 80, 81, 87},
    {Block::kKamiyouso, 80, 90, 99},
};

// Per-point lookup built from the table at compile time: the anchor of each point, or -1.
// Building fails (the constexpr evaluation reaches a throw-free invalid state) if a point is
// listed twice, lies outside its block, or an anchor is itself grouped.
template <std::size_t N>
constexpr std::array<int, N> BuildAnchorLookup(Block block) {
  std::array<int, N> anchorOf{};
  for (int& a : anchorOf) a = -1;
  for (const AnchorRun& run : kAnchorRuns) {
    if (run.block != block) continue;
    for (int p = run.first; p <= run.last; ++p) {
      anchorOf.at(p) = anchorOf.at(p) == -1 ? run.anchor : -2;
    }
  }
  return anchorOf;
}

template <std::size_t N>
constexpr bool IsWellFormed(const std::array<int, N>& anchorOf) {
  for (std::size_t p = 0; p < N; ++p) {
    const int a = anchorOf[p];
    if (a == -2) return false;  // listed twice
    if (a >= 0 && (a >= static_cast<int>(N) || anchorOf[a] != -1))
      return false;  // anchor must stand alone
  }
  return true;
}

constexpr auto kFaceAnchor = BuildAnchorLookup<kFacePointCount>(Block::kFace);
constexpr auto kHaegiwaAnchor = BuildAnchorLookup<kHaegiwaPointCount>(Block::kHaegiwa);
constexpr auto kKamiyousoAnchor = BuildAnchorLookup<kKamiyousoPointCount>(Block::kKamiyouso);
static_assert(IsWellFormed(kFaceAnchor));
static_assert(IsWellFormed(kHaegiwaAnchor));
static_assert(IsWellFormed(kKamiyousoAnchor));

template <std::size_t N>
void ToRelative(const std::array<int, N>& anchorOf, const Point* absolute, Point* relative) {
  for (std::size_t p = 0; p < N; ++p) {
    relative[p] = absolute[p];
    const int a = anchorOf[p];
    if (a >= 0) {
      relative[p].x -= absolute[a].x;
      relative[p].y -= absolute[a].y;
    }
  }
}

// Anchors stand alone, so their absolute values are final as soon as they are copied; the
// copy pass runs first so the order of the additions does not matter.
template <std::size_t N>
void ToAbsolute(const std::array<int, N>& anchorOf, const Point* relative, Point* absolute) {
  for (std::size_t p = 0; p < N; ++p) absolute[p] = relative[p];
  for (std::size_t p = 0; p < N; ++p) {
    const int a = anchorOf[p];
    if (a >= 0) {
      absolute[p].x += absolute[a].x;
      absolute[p].y += absolute[a].y;
    }
  }
}

template <std::size_t N>
int LookUp(const std::array<int, N>& anchorOf, int p) {
  return p >= 0 && p < static_cast<int>(N) ? anchorOf[p] : -1;
}

}  // namespace

void MakeRelative(Individual& record) {
  ToRelative(kFaceAnchor, record.face.absolute, record.face.relative);
  ToRelative(kHaegiwaAnchor, record.hair.haegiwa.absolute, record.hair.haegiwa.relative);
  ToRelative(kKamiyousoAnchor, record.hair.kamiyouso.absolute, record.hair.kamiyouso.relative);
}

void ResolveAnchors(Individual& record) {
  ToAbsolute(kFaceAnchor, record.face.relative, record.face.absolute);
  ToAbsolute(kHaegiwaAnchor, record.hair.haegiwa.relative, record.hair.haegiwa.absolute);
  ToAbsolute(kKamiyousoAnchor, record.hair.kamiyouso.relative, record.hair.kamiyouso.absolute);
}

int FaceAnchorOf(int featurePoint) {
  return LookUp(kFaceAnchor, featurePoint);
}
int HaegiwaAnchorOf(int haegiwaPoint) {
  return LookUp(kHaegiwaAnchor, haegiwaPoint);
}
int KamiyousoAnchorOf(int kamiyousoEntry) {
  return LookUp(kKamiyousoAnchor, kamiyousoEntry);
}

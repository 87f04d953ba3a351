// The hairline operators of a bred slot. The hairline is not mixed: all its points come from
// the parent that gave the child's neck, its flags from one parent drawn in the hair pass.
// Mutation moves each coordinate by at most one unit (anchors two) under ordering tests.
#include <initializer_list>

#include "Breeder.h"
#include "MutationGroups.h"
#include "RandomSource.h"

namespace {

// Hairline points taken from the hair parent; the others (17-23, 36-39, 49-56) stay 0.
constexpr int kCopiedRanges[][2] = {{0, 16}, {24, 35}, {40, 48}};
// Draws the hairline crossover makes and does not use.
constexpr int kUnusedCrossDraws = 14;

#define X(k) v[k].x
#define Y(k) v[k].y

// clang-format off
constexpr MutationGroup kHaegiwaGroups[kHaegiwaGroupCount] = {
    Group({1, 2, 3, 4}, 1, kNoZeroX, [](const auto& v) { return Ascending(0, X(1), X(2), X(3), X(4)); }),  // 1
    Group({5, 6, 7, 8, 9}, 1, kNoZeroX, [](const auto& v) { return Y(5) < 0 && Ascending(X(5), X(6), X(7), X(8), X(9)); }),  // 2
    Group({10, 11}, 1, kNoZeroX, [](const auto& v) { return Ascending(0, Y(10), Y(11)); }),  // 3
    Group({12, 13}, 1, kNoZeroX, [](const auto& v) { return Ascending(Y(5), Y(12), Y(13)); }),  // 4
    Group({14, 15}, 1, kNoZeroX, [](const auto& v) { return Ascending(0, Y(14), Y(15)); }),  // 5
    Group({16, 17}, 1, kNoZeroX, [](const auto& v) { return Ascending(Y(9), Y(16), Y(17)); }),  // 6
    Group({0}, 2, kNoZeroX, [](const auto& v) { return X(0) + X(1) < 0 && X(0) + X(6) < 0; }),  // 7
    Group({25, 26}, 1, kNoZeroX, [](const auto& v) { return Ascending(0, Y(25), Y(26)); }),  // 8
    Group({27, 28, 29}, 1, kNoZeroX, [](const auto& v) { return Ascending(Y(27), Y(28), Y(29)) && X(27) < 0 && X(29) < X(26); }),  // 9
    Group({30, 31, 32}, 1, kNoZeroX, [](const auto& v) { return Ascending(Y(30), Y(31), Y(32)); }),  // 10
    Group({33, 34, 35}, 1, kNoZeroX, [](const auto& v) { return Ascending(Y(33), Y(34), Y(35)) && X(30) < X(33) && X(32) < X(35); }),  // 11
    Group({24}, 2, kNoZeroX, [](const auto& v) { return X(24) + X(25) < 0 && X(24) + X(26) < 0; }),  // 12
    Group({41, 42, 43, 44, 45, 46, 47, 48}, 1, kNoZeroX, [](const auto& v) { return Ascending(0, Y(41), Y(42)) && Ascending(Y(43), Y(44), Y(45)) && Ascending(X(42), X(46), X(47), X(48), X(45)); }),  // 13
    Group({40}, 2, kNoZeroX, [](const auto& v) { return X(40) + X(46) < 0 && X(40) + X(48) > 0; }),  // 14
};
// clang-format on

#undef X
#undef Y

// One entry per redraw chance, in this order; every entry costs one draw, and one more when
// the flag is redrawn.
struct HaegiwaFlagEntry {
  int flag = 0;
  double weights[3]{};
  int weightCount = 0;
};
constexpr HaegiwaFlagEntry Entry(int flag, std::initializer_list<double> weights) {
  HaegiwaFlagEntry e;
  e.flag = flag;
  for (double w : weights) e.weights[e.weightCount++] = w;
  return e;
}
// One entry per line, in draw order.
// clang-format off
constexpr HaegiwaFlagEntry kHaegiwaFlagEntries[] = {
    Entry(0, {0.1, 0.9}),
    Entry(1, {0.6, 0.2, 0.2}),
    Entry(2, {0.6, 0.2, 0.2}),
    Entry(3, {0.8, 0.2}),
    Entry(4, {0.9, 0.1}),
    Entry(10, {0.1, 0.9}),
    Entry(11, {0.8, 0.2}),
    Entry(12, {0.8, 0.2}),
    Entry(13, {0.8, 0.2}),
    Entry(14, {0.9, 0.1}),
    Entry(20, {0.2, 0.8}),
    Entry(25, {0.1, 0.9}),  // the side patches
    Entry(31, {0.2, 0.8}),
    Entry(32, {0.5, 0.5}),
};
// clang-format on

}  // namespace

const MutationGroup& HaegiwaGroup(int group) {
  return kHaegiwaGroups[group - 1];
}

bool HaegiwaGroupTestHolds(int group, const Point* relativePoints) {
  const GroupTest test = HaegiwaGroup(group).test;
  return test == nullptr || test(relativePoints);
}

void Breeder::CrossHaegiwaPoints(const GenerationArchive& archive, Individual& child) {
  for (int i = 0; i < kUnusedCrossDraws; ++i) RandomIndex(3);
  const Point* from = archive.At(hairParents[currentSlot]).hair.haegiwa.relative;
  Point buffer[kHaegiwaPointCount]{};
  for (const auto& range : kCopiedRanges) {
    for (int k = range[0]; k <= range[1]; ++k) buffer[k] = from[k];
  }
  for (int k = 0; k < kHaegiwaPointCount; ++k) child.hair.haegiwa.relative[k] = buffer[k];
}

void Breeder::CrossHaegiwaFlags(const GenerationArchive& archive, Individual& child) {
  const int k = RandomIndex(3);
  lineage[currentSlot].hairFlagsFrom = {parents.generation[k], parents.position[k]};
  const int* from = Parent(archive, k).hair.haegiwa.flags;
  for (int f = 0; f < kHaegiwaFlagCount; ++f) child.hair.haegiwa.flags[f] = from[f];
}

void Breeder::MutateHaegiwaPoints(Individual& child, double p) {
  Point oldPoints[kHaegiwaPointCount];
  for (int k = 0; k < kHaegiwaPointCount; ++k) oldPoints[k] = child.hair.haegiwa.relative[k];
  Point buffer[kHaegiwaPointCount]{};
  for (int g = 1; g <= kHaegiwaGroupCount; ++g) {
    MutateGroup(HaegiwaGroup(g), oldPoints, buffer, p, hairlineBounds);
  }
  for (int k = 0; k < kHaegiwaPointCount; ++k) child.hair.haegiwa.relative[k] = buffer[k];
}

void Breeder::MutateHaegiwaFlags(Individual& child, double p) {
  for (const HaegiwaFlagEntry& e : kHaegiwaFlagEntries) {
    if (RandomUnit() < p)
      child.hair.haegiwa.flags[e.flag] = WeightedChoice(e.weights, e.weightCount);
  }
}

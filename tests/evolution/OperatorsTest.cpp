// The face and hairline operators one at a time: what crossover takes, what mutation may
// change, how many draws each makes, and the group tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Breeder.h"
#include "MutationGroups.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

int DrawsSince(std::uint32_t start) {
  const std::uint32_t end = RandomState();
  SetRandomState(start);
  for (int n = 0; n < 100000; ++n) {
    if (RandomState() == end) {
      SetRandomState(end);
      return n;
    }
    NextRandom();
  }
  return -1;
}

SelectionList One(int g, int p) {
  SelectionList l;
  l.count = 1;
  l.generation[0] = g;
  l.position[0] = p;
  return l;
}

// Midline points whose x a try sets to 0, with the group that moves them last.
constexpr int kMidlineX[] = {57, 58, 65, 72, 77, 81, 92, 95, 122, 148, 150};

}  // namespace

TEST(FaceOperators, ThreeIdenticalParentsGiveTheParentBackWithZerosAtTheZeroList) {
  auto archive = MakeOrdinaryArchive();
  archive->SetGenerationCounter(0);
  Individual& parent = archive->At(0, 6);
  parent.face.relative[25] = {3, 4};          // never inherited
  parent.face.relative[176] = {-1, 2};        // never inherited
  parent.hair.haegiwa.relative[20] = {5, 5};  // not in the copied ranges
  Breeder b(One(0, 6));
  b.ChooseParents();
  b.currentSlot = 9;
  Individual child;
  b.CrossFacePoints(*archive, child);
  b.CrossFaceFlags(*archive, child);
  b.CrossHaegiwaPoints(*archive, child);
  b.CrossHaegiwaFlags(*archive, child);

  Individual expected = parent;
  for (int k = 0; k < kFacePointCount; ++k) {
    if (InFaceZeroList(k)) expected.face.relative[k] = {};
  }
  for (int j = 0; j < kHaegiwaPointCount; ++j) {
    if (!InHaegiwaCopiedRange(j)) expected.hair.haegiwa.relative[j] = {};
  }
  EXPECT_EQ(std::memcmp(child.face.relative, expected.face.relative, sizeof child.face.relative),
            0);
  EXPECT_EQ(std::memcmp(child.face.flags, parent.face.flags, sizeof child.face.flags), 0);
  EXPECT_EQ(std::memcmp(child.hair.haegiwa.relative, expected.hair.haegiwa.relative,
                        sizeof child.hair.haegiwa.relative),
            0);
  EXPECT_EQ(std::memcmp(child.hair.haegiwa.flags, parent.hair.haegiwa.flags,
                        sizeof child.hair.haegiwa.flags),
            0);
  EXPECT_EQ(b.hairParents[9].generation, 0);
  EXPECT_EQ(b.hairParents[9].position, 6);
}

TEST(Operators, DrawCounts) {
  auto archive = MakeOrdinaryArchive();
  Breeder b(One(0, 0));
  b.ChooseParents();
  Individual child = archive->At(0, 0);
  struct Case {
    const char* name;
    void (*run)(Breeder&, GenerationArchive&, Individual&);
    int draws;
  };
  const Case cases[] = {
      {"CrossFacePoints",
       [](Breeder& b, GenerationArchive& a, Individual& c) { b.CrossFacePoints(a, c); }, 49},
      {"CrossFaceFlags",
       [](Breeder& b, GenerationArchive& a, Individual& c) { b.CrossFaceFlags(a, c); }, 96},
      {"CrossHaegiwaPoints",
       [](Breeder& b, GenerationArchive& a, Individual& c) { b.CrossHaegiwaPoints(a, c); }, 14},
      {"CrossHaegiwaFlags",
       [](Breeder& b, GenerationArchive& a, Individual& c) { b.CrossHaegiwaFlags(a, c); }, 1},
      {"MutateFaceFlags(0)",
       [](Breeder& b, GenerationArchive&, Individual& c) { b.MutateFaceFlags(c, 0.0); }, 65},
      {"MutateFaceFlags(1)",
       [](Breeder& b, GenerationArchive&, Individual& c) { b.MutateFaceFlags(c, 1.0); }, 130},
      {"MutateHaegiwaFlags(0)",
       [](Breeder& b, GenerationArchive&, Individual& c) { b.MutateHaegiwaFlags(c, 0.0); }, 14},
      {"MutateHaegiwaFlags(1)",
       [](Breeder& b, GenerationArchive&, Individual& c) { b.MutateHaegiwaFlags(c, 1.0); }, 28},
      // Elites and parents: one selected costs two draws per slot (the two top-up parents).
      {"ChooseParents, one selected",
       [](Breeder& b, GenerationArchive&, Individual&) { b.ChooseParents(); }, 2},
      {"ChooseElites, one selected",
       [](Breeder& b, GenerationArchive&, Individual&) { b.ChooseElites(); }, 0},
  };
  for (const Case& c : cases) {
    SetRandomState(11);
    c.run(b, *archive, child);
    EXPECT_EQ(DrawsSince(11), c.draws) << c.name;
  }
}

TEST(FaceOperators, ProbabilityZeroChangesOnlyTheMidlineXOfGroupsThatPass) {
  Individual child = OrdinaryFace(3);
  for (int k : kMidlineX) child.face.relative[k].x = 0.5;
  child.face.relative[81].y = -1;  // group 30 now fails whatever is drawn: 0 < y81 is false
  const Individual old = child;
  Breeder b(One(0, 0));
  SetRandomState(1);
  b.MutateFacePoints(child, 0.0);

  for (int k = 0; k < kFacePointCount; ++k) {
    Point expected = old.face.relative[k];
    bool midline = false;
    for (int m : kMidlineX) midline = midline || m == k;
    if (midline && k != 81) expected.x = 0;
    if (InFaceZeroList(k)) expected = {};  // written by no group: 0 after every mutation
    EXPECT_EQ(child.face.relative[k].x, expected.x) << k;
    EXPECT_EQ(child.face.relative[k].y, expected.y) << k;
  }
  // One draw per coordinate and try (group 17: the y only); group 30 tries 50 times.
  int expectedDraws = 0;
  for (int g = 1; g <= kFaceGroupCount; ++g) {
    const MutationGroup& group = FaceGroup(g);
    const int perTry = group.pointCount * (group.yOnly ? 1 : 2);
    expectedDraws += perTry * (g == 30 ? kMaxGroupTries : 1);
  }
  EXPECT_EQ(DrawsSince(1), expectedDraws);
}

TEST(Operators, AGroupWhoseOldValuesCannotPassKeepsThem) {
  Individual child = OrdinaryFace(0);
  child.face.relative[0].x = child.face.relative[1].x - 10;  // x0 > x1 unreachable by moves of 2
  child.hair.haegiwa.relative[1].x = -5;                     // 0 < hx1 unreachable by moves of 1
  const Individual old = child;
  Breeder b(One(0, 0));
  SetRandomState(1);
  b.MutateFacePoints(child, 0.8);
  b.MutateHaegiwaPoints(child, 1.0);
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(child.face.relative[k].x, old.face.relative[k].x) << k;
    EXPECT_EQ(child.face.relative[k].y, old.face.relative[k].y) << k;
  }
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(child.hair.haegiwa.relative[j].x, old.hair.haegiwa.relative[j].x) << j;
    EXPECT_EQ(child.hair.haegiwa.relative[j].y, old.hair.haegiwa.relative[j].y) << j;
  }
  // Other groups did move, and by whole numbers within their amplitude.
  int moved = 0;
  for (int k = 6; k < kFacePointCount; ++k) {
    if (InFaceZeroList(k)) continue;
    const double dx = child.face.relative[k].x - old.face.relative[k].x;
    moved += dx != 0;
    if (k != 57 && k != 58 && k != 65 && k != 72 && k != 77 && k != 81 && k != 92 && k != 95 &&
        k != 122 && k != 148 && k != 150) {
      EXPECT_LE(std::abs(dx), 4) << k;
      EXPECT_EQ(dx, static_cast<int>(dx)) << k;
    }
  }
  EXPECT_GT(moved, 20);
}

TEST(GroupTests, EveryOrdinaryFacePassesEveryGroup) {
  for (int v = 0; v < 24; ++v) {
    const Individual r = OrdinaryFace(v);
    for (int g = 1; g <= kFaceGroupCount; ++g) {
      EXPECT_TRUE(FaceGroupTestHolds(g, r.face.relative)) << "variant " << v << " face group " << g;
    }
    for (int g = 1; g <= kHaegiwaGroupCount; ++g) {
      EXPECT_TRUE(HaegiwaGroupTestHolds(g, r.hair.haegiwa.relative))
          << "variant " << v << " hairline group " << g;
    }
  }
}

TEST(GroupTests, BoundsAreStrictWhereTheRuleIsStrict) {
  struct Case {
    bool face;
    int group, point;
    double x, y;
    bool holds;
  };
  const Case cases[] = {
      // Iris radius: strictly between 3 and 12.
      {true, 3, 24, 3.5, 0, true},
      {true, 3, 24, 11.5, 0, true},
      {true, 3, 24, 3, 0, false},
      {true, 3, 24, 12, 0, false},
      // Side patch group 11: hy33 < hy34 < hy35 (relative to anchor 24), hx30 < hx33.
      {false, 11, 34, 1, 5, false},  // hy34 = hy33
      {false, 11, 34, 1, 5.5, true},
      {false, 11, 33, 0, 5, false},  // hx33 = hx30
      // Anchor 24: the absolute x of 25 and 26 stays left of the midline.
      {false, 12, 24, 0.5, 15, true},  // hx25 = -2, hx26 = -1 (relative to the anchor)
      {false, 12, 24, 1, 15, false},   // 1 + hx26 = 0 is not left of the midline
  };
  for (const Case& c : cases) {
    Individual r = OrdinaryFace(0);
    Point* points = c.face ? r.face.relative : r.hair.haegiwa.relative;
    points[c.point] = {c.x, c.y};
    const bool holds =
        c.face ? FaceGroupTestHolds(c.group, points) : HaegiwaGroupTestHolds(c.group, points);
    EXPECT_EQ(holds, c.holds) << (c.face ? "face" : "hairline") << " group " << c.group << " point "
                              << c.point << " (" << c.x << ", " << c.y << ")";
  }
}

// "Keep faces natural" holds every moved coordinate within its range: a move past an edge is
// mirrored back, with the same draws as a plain move, and a point already outside is brought in.
TEST(GroupMutation, BoundsMirrorMovesBackIntoTheRange) {
  const MutationGroup group = Group({0, 1, 2}, 6, kNoZeroX, nullptr);
  Point old[3] = {{0, 0}, {10, 10}, {-4, 3}};  // the last one left of its range
  double low[6], high[6];
  for (int v = 0; v < 6; ++v) {
    low[v] = (v % 2 == 0 ? old[v / 2].x : old[v / 2].y) - 2;
    high[v] = low[v] + 4;
  }
  low[4] = -1;  // point 2's x: [-1, 2], its old value -4 outside
  high[4] = 2;
  low[1] = -HUGE_VAL;  // point 0's y is free
  high[1] = HUGE_VAL;
  bool reachedEdge = false;
  bool movedFreely = false;
  for (int round = 0; round < 200; ++round) {
    Point plain[3], bounded[3];
    SetRandomState(static_cast<std::uint32_t>(round + 1));
    MutateGroup(group, old, plain, 1.0);
    const std::uint32_t after = RandomState();
    SetRandomState(static_cast<std::uint32_t>(round + 1));
    MutateGroup(group, old, bounded, 1.0, PointBounds{low, high});
    EXPECT_EQ(RandomState(), after);  // no try is lost to the range
    EXPECT_EQ(bounded[0].y, plain[0].y);
    movedFreely = movedFreely || std::abs(bounded[0].y) > 2;
    for (int k = 0; k < 3; ++k) {
      for (const auto& [v, value] : {std::pair{2 * k, bounded[k].x}, {2 * k + 1, bounded[k].y}}) {
        if (v == 1) continue;
        ASSERT_GE(value, low[v]) << "round " << round << " value " << v;
        ASSERT_LE(value, high[v]) << "round " << round << " value " << v;
        reachedEdge = reachedEdge || value == low[v] || value == high[v];
      }
    }
  }
  EXPECT_TRUE(reachedEdge);
  EXPECT_TRUE(movedFreely);
}

// Every try spelled out, as the mutation is defined: what MutateGroup must give, with the same
// draws, however it saves work on a group that cannot pass.
void MutateGroupTryByTry(const MutationGroup& group, const Point* old, Point* buffer, double p,
                         PointBounds bounds) {
  auto reflect = [](double v, double low, double high) {
    if (v < low) v = 2 * low - v;
    if (v > high) v = 2 * high - v;
    return v < low ? low : v;
  };
  for (int tries = 0; tries < kMaxGroupTries; ++tries) {
    for (int i = 0; i < group.pointCount; ++i) {
      const int k = group.points[i];
      if (!group.yOnly) buffer[k].x = old[k].x + RandomDelta(group.amplitude, p);
      buffer[k].y = old[k].y + RandomDelta(group.amplitude, p);
      if (bounds.low != nullptr) {
        if (!group.yOnly) buffer[k].x = reflect(buffer[k].x, bounds.low[2 * k], bounds.high[2 * k]);
        buffer[k].y = reflect(buffer[k].y, bounds.low[2 * k + 1], bounds.high[2 * k + 1]);
      }
    }
    if (group.zeroX >= 0) buffer[group.zeroX].x = 0.0;
    if (group.test == nullptr || group.test(buffer)) return;
  }
  for (int i = 0; i < group.pointCount; ++i) buffer[group.points[i]] = old[group.points[i]];
}

// Faces pushed around so that many groups cannot pass (some by far, some by a hair), every
// group at probabilities that take the second draw never, sometimes and always, plain, in
// bounds around the points and in bounds that hold some coordinates still.
TEST(GroupMutation, GroupsThatCannotPassMakeTheDrawsAndKeepTheValuesOfEveryTry) {
  const double probabilities[] = {0.0, 0.05, 0.3, 0.8, 0.999, 1.0};
  int cannotPass = 0;
  int passed = 0;
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) & 0x7FFF);
  };
  for (int face = 0; face < 24; ++face) {
    for (bool hairline : {false, true}) {
      const int count = hairline ? kHaegiwaPointCount : kFacePointCount;
      const Individual r = OrdinaryFace(face);
      Point old[kFacePointCount];
      std::memcpy(old, hairline ? r.hair.haegiwa.relative : r.face.relative, count * sizeof(Point));
      for (int k = 0; k < count; ++k) {
        if (next() % 4 == 0) old[k].x += (next() % 41 - 20) / 2.0;
        if (next() % 4 == 0) old[k].y += (next() % 41 - 20) / 2.0;
      }
      double low[2 * kFacePointCount], high[2 * kFacePointCount];
      double heldLow[2 * kFacePointCount], heldHigh[2 * kFacePointCount];
      for (int v = 0; v < 2 * count; ++v) {
        const double value = v % 2 == 0 ? old[v / 2].x : old[v / 2].y;
        low[v] = value - next() % 3;
        high[v] = value + next() % 3;
        const bool held = next() % 3 == 0;
        heldLow[v] = held ? value : -HUGE_VAL;
        heldHigh[v] = held ? value : HUGE_VAL;
      }
      const PointBounds boundsKinds[] = {{}, {low, high}, {heldLow, heldHigh}};
      const int groups = hairline ? kHaegiwaGroupCount : kFaceGroupCount;
      for (int g = 1; g <= groups; ++g) {
        const MutationGroup& group = hairline ? HaegiwaGroup(g) : FaceGroup(g);
        for (double p : probabilities) {
          for (const PointBounds& bounds : boundsKinds) {
            Point fast[kFacePointCount], slow[kFacePointCount];
            std::memcpy(fast, old, sizeof fast);
            std::memcpy(slow, old, sizeof slow);
            const std::uint32_t start = static_cast<std::uint32_t>(next() * 32768 + next());
            SetRandomState(start);
            MutateGroupTryByTry(group, old, slow, p, bounds);
            const std::uint32_t end = RandomState();
            SetRandomState(start);
            MutateGroup(group, old, fast, p, bounds);
            ASSERT_EQ(RandomState(), end) << "group " << g << " p " << p;
            ASSERT_EQ(std::memcmp(fast, slow, count * sizeof(Point)), 0) << "group " << g;
            const bool kept = std::memcmp(fast, old, count * sizeof(Point)) == 0;
            cannotPass += kept && group.test != nullptr && !group.test(old);
            passed += !kept;
          }
        }
      }
    }
  }
  // Both kinds were met often.
  EXPECT_GT(cannotPass, 1000);
  EXPECT_GT(passed, 1000);
}

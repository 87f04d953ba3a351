// The face operators of a bred slot: crossover of the relative feature points and face flags
// from three parents, and their mutation. The tables below are the whole design of the face
// genome: which runs of points travel together, which ordering rules a moved run must keep,
// and how likely each value of a flag is.
#include <initializer_list>

#include "Breeder.h"
#include "MutationGroups.h"
#include "RandomSource.h"

namespace {

// ---- Crossover ------------------------------------------------------------------------------

// Where a crossover step takes its points from: the parent of its own draw, the parent drawn
// at an earlier step, the base parent (drawn at step 8), or the base parent's shape placed
// relative to the buffer's point 166.
enum Source : int { kOwn = 0, kBase = -1, kBaseFrom166 = -2 };
// Counted from 1, as in the table. It must stay ahead of each step whose source is kBase or
// kBaseFrom166, the first being step 12: before step 8 has drawn, its entry in drawnParent is
// still 0 and would quietly name the first parent.
constexpr int kBaseStep = 8;   // its parent is the base parent
// This must be a step with a draw of its own, because CrossFacePoints stores that draw as the
// child's hair parent. Point 161 of this step does not last: step 42 overwrites it from the base
// parent.
constexpr int kHairStep = 41;  // its parent gives the neck and, later, the child's hairline

// One row of the crossover table: points that are copied together from a single parent, so that
// their arrangement among themselves survives. The size is fixed so that the whole table can be a
// compile-time constant.
struct CrossStep {
  // Only the first count entries are meaningful; the rest are 0, which is also a real point
  // number, so loops must stop at count. The longest row, step 28, has nine points.
  int points[10]{};
  int count = 0;
  // An earlier step's number must be smaller than the row's own, since later draws have not been
  // made when the row is carried out.
  int source = kOwn;  // kOwn, kBase, kBaseFrom166 or the number of an earlier step
};
// Makes a table row. A list of more than ten points would write past the array, which is not
// allowed in a constant expression, so such a row in the constexpr table fails to compile.
constexpr CrossStep Step(std::initializer_list<int> points, int source) {
  CrossStep s;
  for (int k : points) s.points[s.count++] = k;
  s.source = source;
  return s;
}

// Every step makes one draw whether or not it uses it. Anchors, the chin and the head outline
// all come from the base parent, so the child's parts sit where they sit in one parent.
// clang-format off
constexpr CrossStep kCrossSteps[] = {
    Step({0, 1, 2, 3, 4, 5}, kOwn),                  // 1
    Step({6, 7, 8}, 1),                              // 2
    Step({24}, 1),                                   // 3
    Step({10, 11, 12, 13}, kOwn),                    // 4
    Step({14, 15, 16, 17}, kOwn),                    // 5
    Step({18, 19}, kOwn),                            // 6
    Step({20, 21, 22, 23}, kOwn),                    // 7
    Step({9}, kOwn),                                 // 8: the base parent
    Step({29, 30, 31}, kOwn),                        // 9
    Step({32, 33, 34}, 9),                           // 10
    Step({35, 36, 37, 38}, kOwn),                    // 11
    Step({28}, kBase),                               // 12
    Step({42, 43, 44, 45}, kOwn),                    // 13
    Step({46, 47, 48}, kOwn),                        // 14
    Step({55, 56, 57}, kOwn),                        // 15
    Step({52, 53, 54}, 15),                          // 16
    Step({49, 50, 51}, 15),                          // 17
    Step({58}, kBase),                               // 18
    Step({98, 99, 100}, kOwn),                       // 19
    Step({101, 102, 103}, kOwn),                     // 20
    Step({104, 105, 106}, kOwn),                     // 21
    Step({107, 108, 109}, kOwn),                     // 22
    Step({98}, kBase),                               // 23
    Step({114, 115, 116}, kOwn),                     // 24
    Step({117, 118, 119}, kOwn),                     // 25
    Step({120, 121, 122}, kOwn),                     // 26
    Step({122}, kBase),                              // 27
    Step({61, 62, 63, 64, 65, 66, 67, 68, 69}, kOwn),  // 28
    Step({75, 76, 77, 78, 79}, 28),                  // 29
    Step({80, 81, 82}, kOwn),                        // 30
    Step({70, 71, 72, 73, 74}, 30),                  // 31
    Step({77}, kBase),                               // 32
    Step({91, 92}, kOwn),                            // 33
    Step({93, 94, 95, 96}, kOwn),                    // 34
    Step({92}, kBase),                               // 35
    Step({127, 128, 129, 130}, kOwn),                // 36
    Step({131, 132, 133, 134}, kOwn),                // 37
    Step({135, 136, 137}, kOwn),                     // 38
    Step({138, 139, 140}, kOwn),                     // 39
    Step({128}, kBase),                              // 40
    Step({158, 159, 160, 161, 162, 163, 164}, kOwn),  // 41: the hair parent
    Step({161}, kBase),                              // 42
    Step({147, 148}, kBase),                         // 43
    Step({149, 150}, kBase),                         // 44
    Step({151, 152, 153, 154}, kBase),               // 45
    Step({154}, kBase),                              // 46
    Step({166, 167, 174}, kBase),                    // 47
    Step({168, 169}, kBaseFrom166),                  // 48
    Step({170, 171, 172, 173}, kBase),               // 49
};
// clang-format on
constexpr int kCrossStepCount = sizeof(kCrossSteps) / sizeof(kCrossSteps[0]);
// Steps are referred to by position, both in the source column and in kBaseStep and kHairStep.
// Inserting or removing a row shifts those numbers, and this stops the build when the count
// changes. Swapping two rows keeps the count, so the references must then be checked by hand.
static_assert(kCrossStepCount == 49);

// ---- Point mutation -------------------------------------------------------------------------

#define X(k) v[k].x
// Both macros use the lambda's parameter by its name, so a test in the table has to call it v.
// They are undefined again after the table.
#define Y(k) v[k].y

// Groups in draw order. Tests read the buffer: offsets from the anchor for grouped points, so
// a sum such as X(9) + X(0) is the absolute x of point 0 and keeps it left of the midline.
// clang-format off
constexpr MutationGroup kFaceGroups[kFaceGroupCount] = {
    Group({0, 1, 2, 3, 4, 5}, 2, kNoZeroX, [](const auto& v) { return Descending(X(0), X(1), X(2), X(3), X(4), X(5)); }),  // 1
    Group({6, 7, 8}, 2, kNoZeroX, [](const auto& v) { return Descending(X(6), X(7), X(8)) && Y(1) <= Y(6) && Y(4) <= Y(8); }),  // 2
    Group({24}, 2, kNoZeroX, [](const auto& v) { return 3 < X(24) && X(24) < 12; }),  // 3
    Group({10, 11, 12, 13}, 2, kNoZeroX, [](const auto& v) { return Descending(X(10), X(11), X(12), X(13)); }),  // 4
    Group({14, 15, 16, 17}, 2, kNoZeroX, [](const auto& v) { return Descending(X(14), X(15), X(16), X(17)); }),  // 5
    Group({18, 19, 20, 21, 22, 23}, 2, kNoZeroX, [](const auto& v) { return X(18) > X(19) && X(20) > X(21) && X(22) > X(23); }),  // 6
    Group({9}, 4, kNoZeroX, [](const auto& v) { return X(9) + X(0) < 0 && X(9) + X(6) < 0 && X(9) + X(10) < 0 && X(9) + X(14) < 0 && X(9) + X(18) < 0; }),  // 7
    Group({28, 29, 30, 31}, 2, kNoZeroX, [](const auto& v) { return Descending(0, X(29), X(30), X(31)); }),  // 8
    Group({32, 33, 34}, 2, kNoZeroX, [](const auto& v) { return Descending(X(32), X(33), X(34)) && 0 <= Y(32) && Y(31) <= Y(34); }),  // 9
    Group({35, 36, 37, 38}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(35), Y(36), Y(37), Y(38)); }),  // 10
    Group({28}, 4, kNoZeroX, [](const auto& v) { return X(35) + X(28) < 0 && X(36) + X(28) < 0 && X(37) + X(28) < 0 && X(38) + X(28) < 0; }),  // 11
    Group({42, 43, 44, 45}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(42), Y(43), Y(44), Y(45)) && X(42) < 0 && X(43) < 0 && X(44) < 0 && X(45) < 0; }),  // 12
    Group({46, 47, 48}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(46), Y(47), Y(48)) && X(46) < 0 && X(47) < 0 && X(48) < 0; }),  // 13
    Group({55, 56, 57}, 2, 57, [](const auto& v) { return Ascending(X(55), X(56), 0); }),  // 14
    Group({52, 53, 54}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(52), Y(53), Y(54)) && X(52) <= X(55) && X(53) < X(52); }),  // 15
    Group({49, 50, 51}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(49), Y(50), Y(51)) && X(51) <= X(54); }),  // 16
    Group({58}, 4, 58, nullptr, /*yOnly=*/true),  // 17
    Group({98, 99, 100}, 2, kNoZeroX, [](const auto& v) { return Ascending(0, Y(99), Y(100)) && AscendingOrEqual(X(100), X(99), 0); }),  // 18
    Group({101, 102, 103}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(101), Y(102), Y(103)) && AscendingOrEqual(X(101), X(102), X(103)); }),  // 19
    Group({104, 105, 106}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(104), Y(105), Y(106)) && AscendingOrEqual(X(104), X(105), X(106)) && X(106) < X(100); }),  // 20
    Group({107, 108, 109}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(107), Y(108), Y(109)) && AscendingOrEqual(X(109), X(108), X(107)) && X(103) < X(109); }),  // 21
    Group({98}, 4, kNoZeroX, [](const auto& v) { return X(50) + X(58) >= X(98); }),  // 22
    Group({114, 115, 116}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(114), Y(115), Y(116)); }),  // 23
    Group({117, 118, 119}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(117), Y(118), Y(119)); }),  // 24
    Group({120, 121, 122}, 2, kNoZeroX, [](const auto& v) { return Y(120) < Y(121) && Y(121) <= 0 && X(121) < 0; }),  // 25
    Group({122}, 4, 122, [](const auto& v) { return Y(122) + Y(120) >= Y(57) + Y(58); }),  // 26
    Group({61, 62, 63, 64}, 2, kNoZeroX, [](const auto& v) { return Ascending(0, X(64), X(63), X(62), X(61)); }),  // 27
    Group({65, 66, 67, 68, 69}, 2, 65, [](const auto& v) { return Ascending(X(69), X(68), X(67), X(66), 0) && Y(65) < 0; }),  // 28
    Group({75, 76, 77, 78, 79}, 2, kNoZeroX, [](const auto& v) { return Ascending(X(79), X(78), 0, X(76), X(75)); }),  // 29
    Group({80, 81, 82}, 2, 81, [](const auto& v) { return Ascending(X(82), 0, X(80)) && Y(78) < Y(82) && Y(76) < Y(80) && 0 < Y(81); }),  // 30
    Group({70, 71, 72, 73, 74}, 2, 72, [](const auto& v) { return Ascending(X(74), X(73), 0, X(71), X(70)) && Y(82) < Y(73) && Y(81) < Y(72) && Y(80) < Y(71); }),  // 31
    Group({77}, 4, 77, [](const auto& v) { return Y(77) + Y(65) > Y(122); }),  // 32
    Group({91, 92, 93, 94, 95}, 2, 95, [](const auto& v) { return X(91) < 0 && X(94) < 0 && X(93) < X(94); }),  // 33
    Group({92}, 4, 92, [](const auto& v) { return Y(58) + Y(42) > Y(92); }),  // 34
    Group({127, 128, 129, 130}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(127), 0, Y(129), Y(130)); }),  // 35
    Group({131, 132, 133, 134}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(131), Y(132), Y(133), Y(134)); }),  // 36
    Group({135, 136, 137}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(135), Y(136), Y(137)); }),  // 37
    Group({138, 139, 140}, 2, kNoZeroX, [](const auto& v) { return Ascending(Y(138), Y(139), Y(140)); }),  // 38
    Group({128}, 4, kNoZeroX, [](const auto& v) { return X(77) + X(69) >= X(128); }),  // 39
    Group({147, 148}, 2, 148, [](const auto& v) { return X(147) < 0 && Y(148) <= Y(147); }),  // 40
    Group({149, 150}, 2, 150, [](const auto& v) { return X(149) < 0 && Y(149) <= Y(150); }),  // 41
    Group({151, 152, 153, 154}, 2, kNoZeroX, [](const auto& v) { return X(151) <= X(152) && Ascending(X(152), X(153), 0) && Y(151) < Y(152) && Y(152) <= Y(153) && Y(152) < 0; }),  // 42
    Group({154}, 4, kNoZeroX, [](const auto& v) { return Y(154) + Y(148) >= Y(77) + Y(72); }),  // 43
    Group({166, 167, 174}, 4, kNoZeroX, [](const auto& v) { return Ascending(X(166), X(174), X(167)) && Ascending(Y(167), Y(174), Y(166)); }),  // 44
    Group({168, 169}, 4, kNoZeroX, [](const auto& v) { return X(169) < X(166) && Ascending(Y(166), Y(168), Y(169)); }),  // 45
    Group({170, 171, 172, 173}, 4, kNoZeroX, [](const auto& v) { return X(172) < X(173) && Ascending(Y(169), Y(170), Y(171), Y(172), Y(173)); }),  // 46
    Group({158, 159, 160}, 2, kNoZeroX, [](const auto& v) { return Ascending(X(160), X(159), X(158)) && Ascending(Y(159), Y(160), 0); }),  // 47
    Group({162, 163, 164}, 2, kNoZeroX, [](const auto& v) { return Ascending(X(162), X(163), X(164)) && Ascending(0, Y(162), Y(163)); }),  // 48
    Group({161}, 4, kNoZeroX, [](const auto& v) { return X(161) + X(159) < X(169) && X(161) + X(164) < X(170); }),  // 49
};

// clang-format on

#undef X
#undef Y

// Point 96 (a size, in no group) keeps its value; it is put back right after group 33.
constexpr int kGroupBeforeSize96 = 33;

// ---- Flag mutation --------------------------------------------------------------------------

// A redrawn flag takes value i with probability weights[i], whatever value it had.
struct FlagWeights {
  // The weights of each row in the table add up to 1. The longest row, the one for flag 3, fills
  // all six places.
  double weights[6]{};
  // Also the number of values a redraw can choose from: a row with two weights gives 0 or 1, one
  // with six gives 0 to 5.
  int weightCount = 0;
  // Flags that share the same weights share a row; the largest row holds exactly eleven, so a
  // twelfth needs a bigger array.
  int flags[11]{};
  int flagCount = 0;
};
// Makes a row in the same way as Step: lists longer than the arrays stop the build when the table
// is evaluated.
constexpr FlagWeights Weights(std::initializer_list<double> weights,
                              std::initializer_list<int> flags) {
  FlagWeights row;
  for (double w : weights) row.weights[row.weightCount++] = w;
  for (int f : flags) row.flags[row.flagCount++] = f;
  return row;
}

// Flags in no row (11-14, 20, 21, 34-37, 46-49, 52, 58, 59, 64-66, 74-77, 84-86, 89, 93-95)
// are never mutated.
// clang-format off
constexpr FlagWeights kFaceFlagWeights[] = {
    Weights({0.6, 0.4}, {0, 7, 9, 15, 26, 44, 61, 69, 79, 90}),
    Weights({0.4, 0.6}, {1, 6, 29, 30, 32, 39, 54, 55, 68, 78, 82}),
    Weights({0.7, 0.3}, {8, 10, 28, 33, 51, 56, 71}),
    Weights({0.3, 0.7}, {19, 25, 27, 38, 53, 70, 72}),
    Weights({0.2, 0.8}, {16, 40, 57, 63}),
    Weights({0.5, 0.5}, {23, 31, 41, 73, 80, 81, 83, 91}),
    Weights({0.0, 1.0}, {60, 67}),
    Weights({0.6, 0.1, 0.3}, {2}),
    Weights({0.05, 0.75, 0.2}, {17}),
    Weights({0.4, 0.25, 0.35}, {24}),
    Weights({0.3, 0.3, 0.4}, {42}),
    Weights({0.3, 0.2, 0.5}, {43}),
    Weights({0.8, 0.1, 0.1}, {45}),
    Weights({0.7, 0.15, 0.15}, {50}),
    Weights({0.4, 0.3, 0.3}, {88}),
    Weights({0.4, 0.4, 0.1, 0.1}, {4, 5}),
    Weights({0.6, 0.2, 0.1, 0.1}, {18, 22}),
    Weights({0.7, 0.15, 0.05, 0.1}, {62}),
    Weights({0.2, 0.35, 0.2, 0.25}, {92}),
    Weights({0.4, 0.1, 0.1, 0.3, 0.1}, {87}),
    Weights({0.02, 0.05, 0.05, 0.13, 0.2, 0.55}, {3}),
};
// clang-format on
constexpr int kFaceFlagRowCount = sizeof(kFaceFlagWeights) / sizeof(kFaceFlagWeights[0]);

// Row of each face flag, or -1; the mutation walks the flags in increasing number.
struct FlagRowIndex {
  // Position in kFaceFlagWeights, counted from 0. Flag 17, for example, stands in the ninth row
  // and gets 8, while flag 11 stands in none and gets -1.
  int row[kFaceFlagCount];
  // Counts table entries, so a flag listed twice would count twice; eachFlagOnce is what tells the
  // two cases apart.
  int mutatedCount = 0;
  bool eachFlagOnce = true;
};
// Turns the table round, from flags by row to row by flag, so that the mutation can go through the
// flags in number order whatever the order of the rows. A flag number outside the array would stop
// the build, as this runs at compile time.
constexpr FlagRowIndex MakeFlagRowIndex() {
  FlagRowIndex index{};
  // The braces above leave zeros, and 0 is a valid row. Without this loop, flags in no row would
  // be mutated with the first row's weights.
  for (int& r : index.row) r = -1;
  for (int r = 0; r < kFaceFlagRowCount; ++r) {
    for (int i = 0; i < kFaceFlagWeights[r].flagCount; ++i) {
      const int f = kFaceFlagWeights[r].flags[i];
      // A second listing would silently replace the first row, so it is noted here for the
      // assertion below.
      if (index.row[f] != -1) index.eachFlagOnce = false;
      index.row[f] = r;
      ++index.mutatedCount;
    }
  }
  return index;
}
constexpr FlagRowIndex kFaceFlagRow = MakeFlagRowIndex();
// The 65 flags in the table and the 31 listed above it as never mutated make 96, numbers 0 to 95.
// A flag dropped from the table or entered twice stops the build; moving a flag between rows does
// not.
static_assert(kFaceFlagRow.eachFlagOnce && kFaceFlagRow.mutatedCount == 65);

}  // namespace

// Groups are numbered from 1 to kFaceGroupCount, as in the table's comments, and the number is not
// checked. The reference is to constant data and stays valid for the whole run.
const MutationGroup& FaceGroup(int group) {
  return kFaceGroups[group - 1];
}

// Checks one group's ordering rule on a finished set of points. The array must be indexed by face
// point number and hold more than the group's own points: group 7 moves only point 9, yet its test
// reads points 0, 6, 10, 14 and 18. A group without a test, which is group 17 alone, counts as
// holding.
bool FaceGroupTestHolds(int group, const Point* relativePoints) {
  const GroupTest test = FaceGroup(group).test;
  return test == nullptr || test(relativePoints);
}

// Builds the child's points by carrying out the table's steps in order. Each step uses exactly one
// random draw even when its source overrides it, so a crossover takes 49 draws whatever the
// sources are, and changing a source does not shift the random numbers of the steps after it.
void Breeder::CrossFacePoints(const GenerationArchive& archive, Individual& child) {
  // Points that no step names, such as 25 or 39, keep this zero and reach the child as (0, 0),
  // whatever the parents had there.
  Point buffer[kFacePointCount]{};
  // One entry more than there are steps, so that it can be indexed by step number; entry 0 is not
  // used.
  int drawnParent[kCrossStepCount + 1] = {};
  for (int s = 1; s <= kCrossStepCount; ++s) {
    const CrossStep& step = kCrossSteps[s - 1];
    drawnParent[s] = RandomIndex(3);
    int parent = drawnParent[s];
    if (step.source == kBase || step.source == kBaseFrom166) {
      // The draw just made is set aside. If step 8 drew 2 and step 12 draws 0, point 28 still
      // comes from parent 2.
      parent = drawnParent[kBaseStep];
    } else if (step.source > 0) {
      // Keeps related steps with one parent: step 2 takes points 6 to 8 from whichever parent gave
      // points 0 to 5 in step 1.
      parent = drawnParent[step.source];
    }
    const Point* from = Parent(archive, parent).face.relative;
    for (int i = 0; i < step.count; ++i) {
      const int k = step.points[i];
      if (step.source == kBaseFrom166) {
        // Step 47 has just put the same parent's point 166 into the buffer, so the shape lands
        // where that parent had it, up to rounding: with 166 at x = 10 and 168 at x = 14, the
        // result is 10 + (14 - 10) = 14. If this step came before step 47, buffer[166] would still
        // be zero and the result would be 4.
        buffer[k].x = buffer[166].x + (from[k].x - from[166].x);
        buffer[k].y = buffer[166].y + (from[k].y - from[166].y);
      } else {
        // A later step may overwrite an earlier one, and the table relies on it: step 19 takes
        // points 98 to 100 from its own parent, then step 23 replaces 98 with the base parent's,
        // which keeps the shape of one parent at the place of the other.
        buffer[k] = from[k];
      }
    }
  }
  for (int k = 0; k < kFacePointCount; ++k) child.face.relative[k] = buffer[k];
  const int hairParent = drawnParent[kHairStep];
  // Stored as generation and position because the draw, 0 to 2, is only an index into the current
  // parents. currentSlot must already be the slot of this child.
  hairParents[currentSlot] = {parents.generation[hairParent], parents.position[hairParent]};
}

// Unlike the points, flags do not travel in runs: each one makes its own draw among the three
// parents, so neighbouring flags can come from different faces. A value shared by all three
// parents is certain to be inherited.
void Breeder::CrossFaceFlags(const GenerationArchive& archive, Individual& child) {
  for (int f = 0; f < kFaceFlagCount; ++f) {
    child.face.flags[f] = Parent(archive, RandomIndex(3)).face.flags[f];
  }
}

// Mutates the groups in table order, from an untouched copy of the child's points into a fresh
// buffer. The order matters because tests read points placed by earlier groups: group 2 compares
// its points with points 1 and 4 of group 1. Run earlier, it would be comparing with the buffer's
// initial zeros.
void Breeder::MutateFacePoints(Individual& child, double p) {
  Point oldPoints[kFacePointCount];
  for (int k = 0; k < kFacePointCount; ++k) oldPoints[k] = child.face.relative[k];
  Point buffer[kFacePointCount]{};
  for (int g = 1; g <= kFaceGroupCount; ++g) {
    MutateGroup(FaceGroup(g), oldPoints, buffer, p, faceBounds);
    // Crossover gives the child a point 96, but no group carries it over, so without this line the
    // buffer's zero would replace it in the copy below.
    if (g == kGroupBeforeSize96) buffer[96] = oldPoints[96];
  }
  for (int k = 0; k < kFacePointCount; ++k) child.face.relative[k] = buffer[k];
}

// Redraws flags independently of each other, each with chance p. Flags have no ordering tests, so
// a new value is taken as it comes.
void Breeder::MutateFaceFlags(Individual& child, double p) {
  for (int f = 0; f < kFaceFlagCount; ++f) {
    const int r = kFaceFlagRow.row[f];
    // Passes over the flag without using a random number, so giving such a flag a row would shift
    // the draws of everything that follows.
    if (r < 0) continue;
    if (RandomUnit() < p) {
      const FlagWeights& row = kFaceFlagWeights[r];
      // The redraw may return the value the flag already had, so the chance of a visible change is
      // below p. With p = 0.1, flag 17 at value 1 (weight 0.75) changes with chance 0.1 * 0.25 =
      // 0.025. For flags 60 and 67, weighted 0 and 1, mutation can only lead to value 1 and never
      // away from it.
      child.face.flags[f] = WeightedChoice(row.weights, row.weightCount);
    }
  }
}

// Guided breeding: region-wise recombination of the marked faces, whole-shape moves of each
// region, step sizes that adapt to the person's marks, and children kept only when they are
// faces. The moves are the data below; everything is drawn from the run's one random source.
#include "GuidedBreeding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AnchorGroups.h"
#include "Breeder.h"
#include "FeatureLocks.h"
#include "PortableMath.h"
#include "RandomSource.h"
#include "ShapeMoves.h"

namespace {

constexpr int kMaxElites = 5;
// With two or more marked faces, this many children after the elites are the marked faces'
// regions put together without any move, so that the best parts meet as they are (every other
// child mixes them too, and moves; more pure ones made the page poorer and no run closer).
constexpr int kPureRecombinations = 1;
// A child that is not a face is bred again with moves this much smaller, at most this often.
constexpr int kMaxTries = 6;
constexpr double kRetryShrink = 0.6;
// The chance that a child takes one region from a starting face (a wide variant: always).
constexpr double kTransplantChance = 0.15;
constexpr double kWideTransplantChance = 1.0;
// The chance that a child draws one region the way a starting face draws it (its flags: which
// lines, which eye and mouth styles), keeping where its own parts are.
constexpr double kStyleChance = 0.2;

using R = FaceRegion;
// The regions that have moves, and how likely a child moves each of them: a child changes a
// couple of regions, so that the best of a page is better in a way a person can see, rather than
// different everywhere.
constexpr FaceRegion kMovedRegions[] = {R::kHeadShape, R::kEyes,      R::kBrows,   R::kNose,
                                        R::kMouth,     R::kFaceLines, R::kHairline};
constexpr int kMovedRegionCount = sizeof(kMovedRegions) / sizeof(kMovedRegions[0]);
constexpr double kRegionMoveChance = 0.3;
// Within a moved region, each of its moves is made with this chance (at least one is).
constexpr double kMoveChance = 0.4;
// Per mutable face flag at step scale 1; a flag changes a part's style, a large step of its own.
constexpr double kFlagChance = 0.01;
// A moved hairline also gets the plain breeding's hairline mutation (whole units under its
// ordering tests) and style draws at these chances.
constexpr double kHairlinePointChance = 0.2;
constexpr double kHairlineFlagChance = 0.03;
// At step scale 1, the chance that a child's hair elements (the tuft, the fringe, strands)
// gain or lose one of them: otherwise they only come whole with a face's hair.
constexpr double kHairElementChance = 0.1;

// Moves the child's regions: each with kRegionMoveChance, at least one; within a region each
// move with kMoveChance, at least one. Returns the MutationPass bits of what moved.
std::uint8_t MoveChild(Individual& child, double scale, const MoveNorms& norms,
                       const int* startHairElements, Breeder& hairOperators) {
  bool moveRegion[kMovedRegionCount] = {};
  bool any = false;
  for (int r = 0; r < kMovedRegionCount; ++r) {
    moveRegion[r] = RandomUnit() < kRegionMoveChance;
    any = any || moveRegion[r];
  }
  if (!any) moveRegion[RandomIndex(kMovedRegionCount)] = true;

  std::uint8_t moved = 0;
  for (int r = 0; r < kMovedRegionCount; ++r) {
    if (!moveRegion[r]) continue;
    int own[kShapeMoveCount];
    int ownCount = 0;
    for (int i = 0; i < kShapeMoveCount; ++i) {
      if (ShapeMoveAt(i).region == kMovedRegions[r]) own[ownCount++] = i;
    }
    bool made = false;
    for (int i = 0; i < ownCount; ++i) {
      if (RandomUnit() < kMoveChance) {
        ApplyShapeMove(ShapeMoveAt(own[i]), scale, norms.mean[own[i]],
                       MovedPoints(ShapeMoveAt(own[i]), child), norms.reach[own[i]]);
        made = true;
      }
    }
    if (!made) {
      const int i = own[RandomIndex(ownCount)];
      ApplyShapeMove(ShapeMoveAt(i), scale, norms.mean[i], MovedPoints(ShapeMoveAt(i), child),
                     norms.reach[i]);
    }
    if (kMovedRegions[r] == R::kHairline) {
      hairOperators.MutateHaegiwaPoints(child, kHairlinePointChance * scale);
      hairOperators.MutateHaegiwaFlags(child, kHairlineFlagChance * scale);
      moved |= kHairlinePointsMutated | kHairlineFlagsMutated;
    } else {
      moved |= kFacePointsMutated;
    }
  }
  const double flagChance = std::min(kFlagChance * scale, 1.0);
  hairOperators.MutateFaceFlags(child, flagChance);
  moved |= kFaceFlagsMutated;
  // An element the starting faces have is dropped or brought back; one they do not have has
  // no designed points, so it never appears.
  if (RandomUnit() < kHairElementChance * scale) {
    const int f = RandomIndex(kKamiyousoFlagCount);
    int& flag = child.hair.kamiyouso.flags[f];
    if (flag != 0) {
      flag = 0;
    } else {
      flag = startHairElements[f];
    }
  }
  return moved;
}

// The marked faces a child is made from: all of them up to three, else three drawn.
int ChooseParents(const SelectionList& list, RecordAddress (&parents)[3]) {
  if (list.count <= 3) {
    for (int j = 0; j < list.count; ++j) parents[j] = {list.generation[j], list.position[j]};
    return list.count;
  }
  int chosen[3];
  for (int j = 0; j < 3; ++j) {
    bool again = true;
    while (again) {
      chosen[j] = RandomIndex(list.count);
      again = false;
      for (int i = 0; i < j; ++i) again = again || chosen[i] == chosen[j];
    }
    parents[j] = {list.generation[chosen[j]], list.position[chosen[j]]};
  }
  return 3;
}

// Region r of the child from parent source[r]; returns how many parents gave a region.
int Recombine(const GenerationArchive& archive, const RecordAddress (&parents)[3],
              const int (&source)[kFaceRegionCount], Individual& child) {
  bool used[3] = {};
  for (int r = 0; r < kFaceRegionCount; ++r) {
    CopyRegion(static_cast<FaceRegion>(r), archive.At(parents[source[r]]), child);
    used[source[r]] = true;
  }
  return used[0] + used[1] + used[2];
}

// One child's breeding so far: its parents, what kind of cell it fills, and its tries.
struct ChildTry {
  RecordAddress parents[3];
  int parentCount = 0;
  bool wide = false;
  bool pure = false;
  double scale = 1.0;  // of the next try
  int source[kFaceRegionCount]{};
  std::uint8_t moved = 0;
  int tries = 0;
  int donorRegion = -1;  // a region taken from a starting face instead, or -1
  RecordAddress donor;
};

// One try: regions drawn from the parents, then moves (none on a pure recombination that
// mixed faces, nor on a last try that did); the next try moves less.
void MakeTry(const GenerationArchive& archive, const MoveNorms& norms, Breeder& hairOperators,
             ChildTry& t, Individual& child) {
  for (int& s : t.source) s = RandomIndex(t.parentCount);
  const int used = Recombine(archive, t.parents, t.source, child);
  t.moved = 0;
  const bool lastTry = t.tries == kMaxTries - 1;
  const bool mixed = used > 1;
  t.donorRegion = -1;
  if (t.pure && mixed) {
    // A pure recombination: the marked faces' regions as they are.
  } else if (lastTry) {
    // The last try: the regions as they are when they mixed faces, else the smallest moves
    // (a child is never its one parent again).
    if (!mixed) {
      t.moved =
          MoveChild(child, t.scale, norms, archive.At(0, 0).hair.kamiyouso.flags, hairOperators);
    }
  } else {
    // Now and then (always in a wide variant) one region comes from a starting face instead:
    // the styles no marked face has (a hairline, a mouth, eyes drawn another way) stay within
    // reach however long the person has kept to one lineage.
    if (RandomUnit() < (t.wide ? kWideTransplantChance : kTransplantChance)) {
      t.donorRegion = RandomIndex(kFaceRegionCount);
      t.donor = {0, RandomIndex(kPageSize)};
      CopyRegion(static_cast<FaceRegion>(t.donorRegion), archive.At(t.donor), child);
    }
    if (RandomUnit() < kStyleChance) {
      // Two draws, one statement each: the order of a call's arguments is the compiler's
      // choice, and the desktop's and the browser's compilers choose differently.
      const auto region = static_cast<FaceRegion>(RandomIndex(kFaceRegionCount));
      const int face = RandomIndex(kPageSize);
      CopyRegionFlags(region, archive.At(0, face), child);
    }
    t.moved =
        MoveChild(child, t.scale, norms, archive.At(0, 0).hair.kamiyouso.flags, hairOperators);
  }
  t.scale *= kRetryShrink;
  ++t.tries;
}

// A record made a copy of a marked face, face and hair, and its lineage saying so.
void CopyFace(const GenerationArchive& archive, RecordAddress from, RecordOrigin origin,
              Individual& to, RecordLineage& lineage) {
  to.face = archive.At(from).face;
  to.hair = archive.At(from).hair;
  lineage = RecordLineage{};
  lineage.origin = origin;
  lineage.parentCount = 1;
  lineage.parents[0] = from;
  lineage.hairFrom = from;
  lineage.hairFlagsFrom = from;
}

bool IsWideVariantCell(int position) {
  return position >= kPageSize - kWideVariantCells && position < kPageSize;
}

}  // namespace

GuidedState AdaptedState(const GuidedState& state, const SelectionList& list,
                         const GenerationArchive& archive) {
  const int newest = archive.GenerationCounter();
  if (newest == 0 || list.count == 0) return state;
  // Factors per marked face; their geometric mean scales the step.
  // Factors per marked face; their geometric mean scales the step. Marking the same face again
  // says no child was better: the moves were too large. A child marked says they were about
  // right, and it grows them a little, so that a run that keeps improving keeps its pace (with
  // these two the step settles where about two steps in three find a better child). A wide
  // variant or a face of an older generation is a jump away from the lineage.
  constexpr double kSameFaceAgain = 0.7;
  constexpr double kChildMarked = 1.05;
  constexpr double kJump = 1.4;
  double logSum = 0.0;
  for (int i = 0; i < list.count; ++i) {
    const int g = list.generation[i];
    const int p = list.position[i];
    const RecordLineage& l = archive.Lineage(g, p);
    double f = kChildMarked;
    if (g < newest || l.origin == RecordOrigin::kStartingFace) {
      f = kJump;
    } else if (l.origin == RecordOrigin::kEliteCopy) {
      f = kSameFaceAgain;
    } else if ((l.mutations & kWideVariantMoved) != 0) {
      f = kJump;
    }
    logSum += PortableLog(f);
  }
  GuidedState next = state;
  next.stepScale = state.stepScale * PortableExp(logSum / list.count);
  if (next.stepScale < kMinStepScale) next.stepScale = kMinStepScale;
  if (next.stepScale > kMaxStepScale) next.stepScale = kMaxStepScale;
  return next;
}

void BreedGuided(const SelectionList& list, const GuidedState& state, GenerationArchive& archive,
                 int g, FaceJudge& judge, RecordLineage (&lineage)[kPopulationSize]) {
  const int elites = list.count < kMaxElites ? list.count : kMaxElites;
  for (int i = 0; i < elites; ++i) {
    CopyFace(archive, {list.generation[i], list.position[i]}, RecordOrigin::kEliteCopy,
             archive.At(g, i), lineage[i]);
  }

  // The operators of the plain breeding that guided breeding reuses as they are: the hairline's
  // group mutation and the flag draws, without the guard's bounds.
  SelectionList none;
  none.count = 1;
  Breeder hairOperators(none);
  // The pull of every move points at the run's own starting faces.
  MoveNorms norms;
  LearnMoveNorms(&archive.At(0, 0), kPageSize, norms);

  // Each child's first try is made for every cell, then all are judged at once (the judge may
  // share them out over the cores), then the children that are not faces try again in cell
  // order: the draws are the same whoever judges.
  ChildTry tries[kPageSize];
  const Individual* firstTries[kPageSize] = {};
  bool faces[kPageSize] = {};
  for (int i = elites; i < kPageSize; ++i) {
    ChildTry& t = tries[i];
    t.parentCount = ChooseParents(list, t.parents);
    t.wide = IsWideVariantCell(i);
    t.pure = t.parentCount >= 2 && i < elites + kPureRecombinations && !t.wide;
    // A wide variant moves at least as far as the first generations do, however small the
    // step has become, so that the page always offers a way out of a lineage.
    t.scale = state.stepScale;
    if (t.wide) t.scale = std::max(t.scale * kWideVariantScale, kWideVariantLeast);
    MakeTry(archive, norms, hairOperators, t, archive.At(g, i));
    firstTries[i] = &archive.At(g, i);
  }
  judge.JudgeEach(firstTries + elites, kPageSize - elites, faces + elites);
  for (int i = elites; i < kPageSize; ++i) {
    Individual& child = archive.At(g, i);
    ChildTry& t = tries[i];
    bool face = faces[i];
    while (!face && t.tries < kMaxTries) {
      MakeTry(archive, norms, hairOperators, t, child);
      face = judge.IsFace(child);
    }
    RecordLineage& l = lineage[i];
    if (!face) {
      // No try made a face: the child is its first parent as it is.
      CopyFace(archive, t.parents[0], RecordOrigin::kMarkedCopy, child, l);
      l.guardRebreeds = static_cast<std::uint8_t>(t.tries);
      continue;
    }
    l = RecordLineage{};
    l.origin = RecordOrigin::kCrossover;
    bool listed[3] = {};
    for (int s : t.source) listed[s] = true;
    for (int j = 0; j < t.parentCount; ++j) {
      if (listed[j]) l.parents[l.parentCount++] = t.parents[j];
    }
    l.hairFrom = t.parents[t.source[static_cast<int>(FaceRegion::kHairline)]];
    // A region from a starting face: that face is a parent too (the hairline's, if it gave it).
    if (t.donorRegion >= 0) {
      if (l.parentCount < 3) l.parents[l.parentCount++] = t.donor;
      if (t.donorRegion == static_cast<int>(FaceRegion::kHairline)) l.hairFrom = t.donor;
    }
    // The lineage names three parents, as a crossover of the plain breeding does; a child of
    // fewer repeats its first (the front ends name a repeated parent once).
    for (int j = l.parentCount; j < 3; ++j) l.parents[j] = l.parents[0];
    l.hairFlagsFrom = l.hairFrom;
    l.mutations =
        static_cast<std::uint8_t>(t.moved | (t.wide && t.moved != 0 ? kWideVariantMoved : 0));
    l.guardRebreeds = static_cast<std::uint8_t>(t.tries - 1);
  }

  // The page no view shows repeats the one it shows.
  for (int i = kPageSize; i < kPopulationSize; ++i) {
    Individual& copy = archive.At(g, i);
    copy.face = archive.At(g, i - kPageSize).face;
    copy.hair = archive.At(g, i - kPageSize).hair;
    lineage[i] = lineage[i - kPageSize];
  }
}

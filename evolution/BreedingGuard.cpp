// "Keep faces natural": bred children that the face checker finds broken are bred again.
#include "Breeder.h"
#include "ParallelChecks.h"

void Breeder::KeepWithinStartingFaces(const GenerationArchive& archive, StartingFaceSpan& span) {
  // The run's own starting faces set the proportions its children are held to.
  if (!span.Learned()) span.Learn(&archive.At(0, 0), kPageSize);
  // Mutations keep within the span of the starting faces themselves, not the wider range the
  // checker accepts: near the edge of that range most combinations of moves break some shape
  // (an eye folds over, a cheek sinks), and tries would mostly be lost.
  faceBounds = PointBounds{span.SpanLow(), span.SpanHigh()};
  hairlineBounds = PointBounds{span.SpanLow() + StartingFaceSpan::kHaegiwaValues,
                               span.SpanHigh() + StartingFaceSpan::kHaegiwaValues};
}

// Each child is drawn and checked once; only a broken one costs more. Breeding a broken slot
// again from fresh parents (rather than retrying single mutation groups) keeps every operator
// exactly as it is and bounds the cost per slot: at most 1 + kGuardRebreeds checks and the
// copies' checks.
void Breeder::GuardChildren(GenerationArchive& archive, int g, FaceChecker& checker) {
  const int e = elites.count;
  int wholeMarked = -2;  // the first whole marked face, -1 for none; looked for when needed
  // A child's first check does not depend on what breeding other slots again does (that
  // changes only their own records and the draws after them), so all are made at once.
  const Individual* children[kPopulationSize] = {};
  bool firstWhole[kPopulationSize] = {};
  for (int i = e; i < kPopulationSize; ++i) children[i] = &archive.At(g, i);
  CheckEachWhole(checker, children + e, kPopulationSize - e, kGuardCellSize, firstWhole + e);
  for (int i = e; i < kPopulationSize; ++i) {
    Individual& child = archive.At(g, i);
    if (firstWhole[i]) continue;
    bool whole = false;
    for (int attempt = 0; attempt < kGuardRebreeds && !whole; ++attempt) {
      RebreedSlot(archive, g, i);
      whole = checker.IsWhole(child, kGuardCellSize);
    }
    if (whole) continue;
    // A marked face itself, with only its face and hairline as a bred child carries no hair
    // elements: checked as the child would show it, once per step.
    const auto copyInto = [&](Individual& to, int k) {
      const Individual& marked = archive.At(selection.generation[k], selection.position[k]);
      to.face = marked.face;
      to.hair.haegiwa = marked.hair.haegiwa;
    };
    if (wholeMarked == -2) {
      wholeMarked = -1;
      Individual trial = child;
      for (int k = 0; k < selection.count && k < kMaxGuardCopies && wholeMarked < 0; ++k) {
        copyInto(trial, k);
        if (checker.IsWhole(trial, kGuardCellSize)) wholeMarked = k;
      }
    }
    if (wholeMarked < 0) continue;
    copyInto(child, wholeMarked);
    hairParents[i] =
        RecordAddress{selection.generation[wholeMarked], selection.position[wholeMarked]};
    NoteCopy(i, RecordOrigin::kMarkedCopy, hairParents[i]);
  }
}

void Breeder::RebreedSlot(GenerationArchive& archive, int g, int i) {
  const MutationStrength m = MutationScheduleFor(selection.count, elites.count, i);
  Individual& child = archive.At(g, i);
  currentSlot = i;
  ChooseParents();
  CrossFacePoints(archive, child);
  CrossFaceFlags(archive, child);
  if (m.mutate) {
    MutateFacePoints(child, m.facePoints);
    MutateFaceFlags(child, m.faceFlags);
  }
  const std::uint8_t rebreeds = lineage[i].guardRebreeds;
  NoteCrossover(i, m.mutate, kFacePointsMutated | kFaceFlagsMutated);
  lineage[i].guardRebreeds = rebreeds + 1;
  ChooseParents();
  CrossHaegiwaPoints(archive, child);
  CrossHaegiwaFlags(archive, child);
  if (m.mutate) {
    MutateHaegiwaPoints(child, m.haegiwaPoints);
    MutateHaegiwaFlags(child, m.haegiwaFlags);
    lineage[i].mutations |= kHairlinePointsMutated | kHairlineFlagsMutated;
  }
  lineage[i].hairFrom = hairParents[i];
}

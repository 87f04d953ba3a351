// "Keep faces natural": bred children that the face checker finds broken are bred again.
#include "Breeder.h"

// Each child is drawn and checked once; only a broken one costs more. Breeding a broken slot
// again from fresh parents (rather than retrying single mutation groups) keeps every operator
// exactly as it is and bounds the cost per slot: at most 1 + kGuardRebreeds checks and the
// copies' checks.
void Breeder::GuardChildren(GenerationArchive& archive, int g, FaceChecker& checker) {
  const int e = elites.count;
  for (int i = e; i < kPopulationSize; ++i) {
    Individual& child = archive.At(g, i);
    if (checker.IsWhole(child, kGuardCellSize)) continue;
    bool whole = false;
    for (int attempt = 0; attempt < kGuardRebreeds && !whole; ++attempt) {
      RebreedSlot(archive, g, i);
      whole = checker.IsWhole(child, kGuardCellSize);
    }
    if (whole) continue;
    // The marked faces themselves; only their face and hairline, as a bred child carries no
    // hair elements.
    for (int k = 0; k < selection.count && k < kMaxGuardCopies; ++k) {
      const Individual& marked = archive.At(selection.generation[k], selection.position[k]);
      if (!checker.IsWhole(marked, kGuardCellSize)) continue;
      child.face = marked.face;
      child.hair.haegiwa = marked.hair.haegiwa;
      hairParents[i] = RecordAddress{selection.generation[k], selection.position[k]};
      break;
    }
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
  ChooseParents();
  CrossHaegiwaPoints(archive, child);
  CrossHaegiwaFlags(archive, child);
  if (m.mutate) {
    MutateHaegiwaPoints(child, m.haegiwaPoints);
    MutateHaegiwaFlags(child, m.haegiwaFlags);
  }
}

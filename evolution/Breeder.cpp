// Choice of elites and parents and the two passes (faces, then hair) of one breeding step.
#include "Breeder.h"

#include "RandomSource.h"

namespace {

// A selection of up to this many is taken over whole; only a larger one is sampled.
constexpr int kMaxElites = 5;
// With two or more selected, this many slots after the elites are pure crossovers.
constexpr int kPureCrossoverSlots = 7;

bool AlreadyChosen(const SelectionList& chosen, int count, const SelectionList& list, int k) {
  for (int i = 0; i < count; ++i) {
    if (chosen.SameEntry(i, list, k)) return true;
  }
  return false;
}

void CopyEntry(SelectionList& to, int i, const SelectionList& from, int k) {
  to.generation[i] = from.generation[k];
  to.position[i] = from.position[k];
}

// Fills the first `count` entries of `chosen` with distinct entries of `from` in draw order:
// each entry is drawn, and drawn again while it equals one chosen before it.
void DrawDistinct(SelectionList& chosen, int count, const SelectionList& from) {
  for (int i = 0; i < count; ++i) {
    // The redraw ends only if the list holds at least as many distinct entries as are asked for,
    // which is why shorter lists are handled before this is called.
    int k = RandomIndex(from.count);
    while (AlreadyChosen(chosen, i, from, k)) k = RandomIndex(from.count);
    CopyEntry(chosen, i, from, k);
  }
}

}  // namespace

MutationStrength MutationScheduleFor(int selectedCount, int eliteCount, int slot) {
  if (selectedCount == 1) return {0.8, 0.2, 0.8, 0.2, true};
  // With five elites, slots 5 to 11 are pure crossovers and slots 12 to 47 mutate.
  if (slot >= eliteCount + kPureCrossoverSlots) return {0.3, 0.05, 1.0, 0.01, true};
  return {};
}

Breeder::Breeder(const SelectionList& list) : selection(list) {
  parents.count = 3;
}

void Breeder::ChooseElites() {
  const int n = selection.count;
  if (n <= kMaxElites) {
    elites = selection;
    return;
  }
  elites.count = kMaxElites;
  DrawDistinct(elites, kMaxElites, selection);
}

void Breeder::ChooseParents() {
  const int n = selection.count;
  if (n < 3) {
    for (int i = 0; i < n; ++i) CopyEntry(parents, i, selection, i);
    // With two selected, the third parent repeats one of them; with one selected, all three are
    // the same. An empty selection would leave nothing to draw from.
    for (int i = n; i < 3; ++i) CopyEntry(parents, i, selection, RandomIndex(n));
    return;
  }
  DrawDistinct(parents, 3, selection);
}

// Has to run before the hair pass: the notes made here overwrite each slot's lineage, including
// its mutation bits, and the hair pass then amends them.
void Breeder::BreedFaces(GenerationArchive& archive, int g) {
  ChooseElites();
  const int e = elites.count;
  for (int i = 0; i < e; ++i) {
    archive.At(g, i).face = archive.At(elites.generation[i], elites.position[i]).face;
    NoteCopy(i, RecordOrigin::kEliteCopy, {elites.generation[i], elites.position[i]});
  }
  for (int i = e; i < kPopulationSize; ++i) {
    ChooseParents();
    currentSlot = i;
    Individual& child = archive.At(g, i);
    CrossFacePoints(archive, child);
    CrossFaceFlags(archive, child);
    const MutationStrength m = MutationScheduleFor(selection.count, e, i);
    if (m.mutate) {
      MutateFacePoints(child, m.facePoints);
      MutateFaceFlags(child, m.faceFlags);
    }
    NoteCrossover(i, m.mutate, kFacePointsMutated | kFaceFlagsMutated);
  }
}

void Breeder::BreedHair(GenerationArchive& archive, int g) {
  // Elites are drawn afresh, so with more than five selected a slot's hair may come from another
  // individual than its face. The hair origins noted by the face pass are therefore replaced
  // below.
  ChooseElites();
  const int e = elites.count;
  for (int i = 0; i < e; ++i) {
    archive.At(g, i).hair = archive.At(elites.generation[i], elites.position[i]).hair;
    lineage[i].hairFrom = {elites.generation[i], elites.position[i]};
    lineage[i].hairFlagsFrom = lineage[i].hairFrom;
  }
  for (int i = e; i < kPopulationSize; ++i) {
    // These parents are separate from the face pass's, and the lineage's parent list keeps naming
    // the latter.
    ChooseParents();
    currentSlot = i;
    Individual& child = archive.At(g, i);
    CrossHaegiwaPoints(archive, child);
    CrossHaegiwaFlags(archive, child);
    const MutationStrength m = MutationScheduleFor(selection.count, e, i);
    if (m.mutate) {
      MutateHaegiwaPoints(child, m.haegiwaPoints);
      MutateHaegiwaFlags(child, m.haegiwaFlags);
      // Added to the face bits already noted, not assigned over them.
      lineage[i].mutations |= kHairlinePointsMutated | kHairlineFlagsMutated;
    }
    lineage[i].hairFrom = hairParents[i];
  }
}

// Leaves the hair origins alone; the hair pass sets hairFrom afterwards.
void Breeder::NoteCrossover(int i, bool mutated, std::uint8_t passes) {
  RecordLineage& l = lineage[i];
  l.origin = RecordOrigin::kCrossover;
  l.parentCount = 3;
  for (int j = 0; j < 3; ++j) l.parents[j] = {parents.generation[j], parents.position[j]};
  l.mutations = mutated ? passes : 0;
}

// Credits face and hair to the same record, which stays true only until the hair pass names
// another source.
void Breeder::NoteCopy(int i, RecordOrigin origin, RecordAddress face) {
  RecordLineage& l = lineage[i];
  l.origin = origin;
  l.parentCount = 1;
  l.parents[0] = face;
  l.hairFrom = face;
  l.hairFlagsFrom = face;
  l.mutations = 0;
}

// The state of one breeding step and the operations that fill the new generation.
#pragma once

#include "FaceChecker.h"
#include "GenerationArchive.h"
#include "Individual.h"
#include "MutationGroups.h"
#include "RecordLineage.h"
#include "SelectionList.h"

// Per-coordinate and per-flag probabilities of the mutations of one bred slot.
struct MutationStrength {
  double facePoints = 0.0;
  double faceFlags = 0.0;
  double haegiwaPoints = 0.0;
  double haegiwaFlags = 0.0;
  bool mutate = false;  // false: the slot is a pure crossover
};

// Which mutations slot i gets when n individuals were selected and e of them are elites.
MutationStrength MutationScheduleFor(int selectedCount, int eliteCount, int slot);

// A plain local of one breeding step; it owns nothing and allocates nothing.
struct Breeder {
  SelectionList selection;  // the list given to the step (count 1..48)
  SelectionList elites;     // copied unchanged into the first slots (count up to 5)
  SelectionList parents;    // the three parents of the slot being bred
  int currentSlot = 0;
  // Per slot, the parent whose face gave points 158..164; its hairline goes to the child.
  RecordAddress hairParents[kPopulationSize]{};
  // How each slot of the generation was made, for the archive to keep.
  RecordLineage lineage[kPopulationSize]{};
  // Ranges the point mutations keep to, set only with "keep faces natural"; empty, the
  // mutations are the plain ones.
  PointBounds faceBounds;
  PointBounds hairlineBounds;

  explicit Breeder(const SelectionList& list);

  // Up to five elites: the first five in list order, or five distinct ones drawn at random.
  void ChooseElites();
  // Three parents: the list itself topped up by draws (fewer than three selected), or three
  // distinct ones drawn at random.
  void ChooseParents();
  // The face pass and the hair pass over the 48 slots of generation g.
  void BreedFaces(GenerationArchive& archive, int g);
  void BreedHair(GenerationArchive& archive, int g);

  // "Keep faces natural", before both passes: the point mutations keep within the span of the
  // run's starting faces (learned into the norm on first use).
  void KeepWithinStartingFaces(const GenerationArchive& archive, StartingFaceSpan& span);
  // "Keep faces natural", after both passes: every bred child of generation g that the checker
  // finds broken is bred again, face and hair, from freshly drawn parents, up to
  // kGuardRebreeds times; a slot still broken then takes the first whole selected face instead
  // (or keeps its last try when every selected face is broken).
  static constexpr int kGuardRebreeds = 8;
  static constexpr int kGuardCellSize = 150;
  static constexpr int kMaxGuardCopies = 5;
  void GuardChildren(GenerationArchive& archive, int g, FaceChecker& checker);
  // Breeds slot i of generation g again: the face pass's and the hair pass's work for one slot.
  void RebreedSlot(GenerationArchive& archive, int g, int i);

  // Face operators: relative feature points and face flags of the child.
  void CrossFacePoints(const GenerationArchive& archive, Individual& child);
  void CrossFaceFlags(const GenerationArchive& archive, Individual& child);
  void MutateFacePoints(Individual& child, double p);
  void MutateFaceFlags(Individual& child, double p);

  // Hairline operators: relative haegiwa points and haegiwa flags of the child.
  void CrossHaegiwaPoints(const GenerationArchive& archive, Individual& child);
  void CrossHaegiwaFlags(const GenerationArchive& archive, Individual& child);
  void MutateHaegiwaPoints(Individual& child, double p);
  void MutateHaegiwaFlags(Individual& child, double p);

 private:
  // The lineage of a crossover in slot i from the current parents, and of a copy.
  void NoteCrossover(int i, bool mutated, std::uint8_t passes);
  void NoteCopy(int i, RecordOrigin origin, RecordAddress face);

  const Individual& Parent(const GenerationArchive& archive, int j) const {
    return archive.At(parents.generation[j], parents.position[j]);
  }
};

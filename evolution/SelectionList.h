// Lists of marked individuals, addressed by (generation, position), and the archive's sizes.
#pragma once

#include "Individual.h"  // kPopulationSize, the records per generation

inline constexpr int kMaxGenerations = 100;  // generations 0..99 can exist
inline constexpr int kLastGeneration = kMaxGenerations - 1;
inline constexpr int kPageSize = 24;  // records shown in the 6 x 4 grid
inline constexpr int kGridColumns = 6;
inline constexpr int kGridRows = 4;

// Entries 0..count-1 are valid; an individual occurs at most once. Copied by value.
struct SelectionList {
  int count = 0;
  int generation[kPopulationSize]{};
  int position[kPopulationSize]{};

  // Two entries are equal when generation and position both are.
  bool SameEntry(int i, const SelectionList& other, int j) const {
    return generation[i] == other.generation[j] && position[i] == other.position[j];
  }
  // Index of the first entry (g, p) among 0..count-1, or -1.
  int Find(int g, int p) const {
    for (int i = 0; i < count; ++i) {
      if (generation[i] == g && position[i] == p) return i;
    }
    return -1;
  }
};

// One (generation, position) pair.
struct RecordAddress {
  int generation = 0;
  int position = 0;
};

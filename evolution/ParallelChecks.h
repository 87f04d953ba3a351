// Checks of many records at once: the first check of every bred child of a generation, shared
// out over the processor's cores.
#pragma once

#include "FaceChecker.h"
#include "Individual.h"

// Sets whole[i] to checker.IsWhole(*records[i], cellSize) (IsWholeGuided with the guided profile)
// for i = 0..count-1. Helper threads
// (one fewer than the cores, at most kMaxCheckHelpers) check with checkers of their own that
// hold the same limits and norm, so every verdict is the one `checker` gives; `checker` counts
// every check made. Without threads (the browser module) the checks are made one by one.
inline constexpr int kMaxCheckHelpers = 7;
void CheckEachWhole(FaceChecker& checker, const Individual* const* records, int count, int cellSize,
                    bool* whole, CheckProfile profile = CheckProfile::kNatural);
// Starts the helpers now, rather than at the first check: they are made once per process.
void StartCheckHelpers();

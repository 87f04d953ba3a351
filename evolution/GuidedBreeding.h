// Guided breeding: children take each region whole from one marked face, move by whole-shape
// changes whose size adapts to how the person marks, and are kept only when they are faces.
#pragma once

#include "FaceJudge.h"
#include "GenerationArchive.h"
#include "GuidedState.h"
#include "RecordLineage.h"
#include "SelectionList.h"

// Cells of page 0, from the last one back, that always hold wider variants.
inline constexpr int kWideVariantCells = 4;
// A wide variant moves this many times further than the other children.
inline constexpr double kWideVariantScale = 2.5;
// ... and never less than this step scale.
inline constexpr double kWideVariantLeast = 1.2;

// The new step size after marking `list` in a run that stands at `state`: smaller while the
// person keeps marking children of the faces they marked last (and smallest when they mark the
// same face again, because no child was better), larger when they mark a wide variant or go
// back to an older generation.
GuidedState AdaptedState(const GuidedState& state, const SelectionList& list,
                         const GenerationArchive& archive);

// Fills the 48 records of generation g from the list: the marked faces first (up to five, as
// they are), then children; records 24..47, which no page shows, repeat page 0. Every child is
// judged and bred again, with smaller moves, while it is not a face. Lineage goes to lineage[].
// Draws from the run's one random source only.
void BreedGuided(const SelectionList& list, const GuidedState& state, GenerationArchive& archive,
                 int g, FaceJudge& judge, RecordLineage (&lineage)[kPopulationSize]);

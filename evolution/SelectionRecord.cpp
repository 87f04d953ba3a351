// Marking and unmarking the selected individuals.
#include "SelectionRecord.h"

ToggleResult SelectionRecord::ToggleSelection(int g, int page, int cell, int newest) {
  if (newest < 0 || newest >= kMaxGenerations) return ToggleResult::kNothing;
  // Emptying precedes the search, so a face left over from the old list is marked, not unmarked.
  if (fresh == 1) {
    lists[newest].count = 0;
    fresh = 0;
  }
  // Page 1, cell 5 gives position 29.
  const int p = page * kPageSize + cell;
  SelectionList& list = lists[newest];
  const int i = list.Find(g, p);
  if (i >= 0) {
    list.generation[i] = list.generation[list.count - 1];
    list.position[i] = list.position[list.count - 1];
    --list.count;
    return ToggleResult::kUnmarked;
  }
  // Checked only after the search, so a full list still allows unmarking.
  if (list.count >= kPopulationSize) return ToggleResult::kNothing;
  list.generation[list.count] = g;
  list.position[list.count] = p;
  ++list.count;
  return ToggleResult::kMarked;
}

// While fresh is still 1 no toggle has emptied the list, so leftover marks are dropped here.
void SelectionRecord::CloseList(int newest) {
  if (fresh == 1 && newest >= 0 && newest < kMaxGenerations) {
    lists[newest].count = 0;
  }
  fresh = 1;
}

// The stored pair starts as (0, 0), so hovering that individual first reports no change.
bool SelectionRecord::SetHover(int g, int page, int cell) {
  const int p = page * kPageSize + cell;
  const bool changed = !(g == hover.generation[0] && p == hover.position[0]);
  hover.generation[0] = g;
  hover.position[0] = p;
  return changed;
}

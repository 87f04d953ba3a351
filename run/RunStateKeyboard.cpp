// The keyboard's focus cell of the population view and the commands that act on it: the same
// records as the mouse gestures on that cell.
#include <algorithm>

#include "RunState.h"

// Moves the keyboard's focus cell and applies marking and output to it through the same Toggle and
// MarkOutput as the mouse. MoveFocus ends in HoverFocusCell, so the preview follows the focus,
// while marking and output leave the focus where it is. Marking and output refuse a full newest
// list, and ClearMarks an empty one.
bool RunState::MoveFocus(FocusMove move) {
  constexpr int kLast = kPageSize - 1;
  switch (move) {
    case FocusMove::kLeft:
      focusCell = std::max(focusCell - 1, 0);
      break;
    case FocusMove::kRight:
      focusCell = std::min(focusCell + 1, kLast);
      break;
    case FocusMove::kFirst:
      focusCell = 0;
      break;
    case FocusMove::kLast:
      focusCell = kLast;
      break;
    case FocusMove::kNextRound:
      focusCell = focusCell == kLast ? 0 : focusCell + 1;
      break;
    case FocusMove::kPreviousRound:
      focusCell = focusCell == 0 ? kLast : focusCell - 1;
      break;
  }
  return HoverFocusCell();
}

bool RunState::HoverFocusCell() {
  return selection.SetHover(viewedGeneration, page, focusCell);
}

int RunState::ToggleFocused() {
  if (NewestListFull()) return -1;
  Toggle(viewedGeneration, focusCell);
  return focusCell;
}

bool RunState::OutputTargetFocused(RecordAddress* target) {
  if (NewestListFull()) return false;
  *target = {viewedGeneration, focusCell + kPageSize * page};
  MarkOutput(*target);
  return true;
}

bool RunState::ClearMarks() {
  if (MarkedCount() == 0) return false;
  RunAction action;
  action.kind = RunActionKind::kClearMarks;
  // The list is copied before its count drops to 0, so Undo can bring the marks back.
  action.listBefore = selection.lists[Newest()];
  action.freshBefore = selection.fresh;
  selection.lists[Newest()].count = 0;
  history.Record(action);
  return true;
}

// Scripted paints and Enter presses.
#include "ScriptedRun.h"

#include "FaceRenderer.h"

// Drives a run from given marks in place of mouse and keys. Marks go through ToggleMark and Enter
// through KeyDown, so a script meets the same limits and leaves the same undo records as a person.
// EnterMarks then repaints the grid, while EnterMarksUnseen settles the newest page instead.
void PaintScriptGrid(RunState& run, DrawSurface& screen) {
  GridGeometry grid;
  grid.width = kGridColumns * kScriptCellSize;
  grid.height = kGridRows * kScriptCellSize;
  grid.cellSize = kScriptCellSize;
  grid.frameLineWidth = FrameLineWidth(kScriptCellSize);
  grid.faceLineWidth = LineWidthForSize(kScriptCellSize);
  run.SetGridGeometry(grid);
  run.DrawGrid(screen);
}

bool EnterMarks(RunState& run, const RecordAddress* marks, int count, DrawSurface& screen,
                const MessageFn& showError, const MessageFn& showNotice) {
  // These are toggles, so a face that is already marked gets unmarked.
  for (int i = 0; i < count; ++i) run.ToggleMark(marks[i].generation, marks[i].position);
  if (run.KeyDown(GridKey::kEnter, false, showError, showNotice) != KeyEffect::kRepaintGrid) {
    return false;
  }
  run.DrawGrid(screen);
  return true;
}

void SettleNewestPage(RunState& run) {
  for (int k = 0; k < kPageSize; ++k) SettleRecord(run.archive.At(run.Newest(), k));
}

bool EnterMarksUnseen(RunState& run, const RecordAddress* marks, int count) {
  for (int i = 0; i < count; ++i) run.ToggleMark(marks[i].generation, marks[i].position);
  if (run.KeyDown(GridKey::kEnter, false, {}, {}) != KeyEffect::kRepaintGrid) return false;
  SettleNewestPage(run);
  return true;
}

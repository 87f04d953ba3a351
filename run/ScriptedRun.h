// A run driven by a script in place of a person (mimic-cli, the quality report, tests): the
// population view's first paint and Enter presses with given marks, done through the run
// exactly as the views do them.
#pragma once

#include "DrawSurface.h"
#include "Message.h"
#include "RunState.h"
#include "SelectionList.h"

// The grid the views' first paint would use; drawing rewrites records in the face frame, so
// the size does not change what it leaves in them.
inline constexpr int kScriptCellSize = 150;

// Sets the run's grid to cells of kScriptCellSize and paints it on `screen`, as the population
// view's paint does (the screen is usually a NullSurface: only what drawing leaves in the
// records matters).
void PaintScriptGrid(RunState& run, DrawSurface& screen);

// Double clicks on the listed faces (cells of page 0 of their generations), then Enter, then
// the repaint on `screen`. False when Enter bred nothing: the generation limit (after
// showError) or a list it refuses.
bool EnterMarks(RunState& run, const RecordAddress* marks, int count, DrawSurface& screen,
                const MessageFn& showError, const MessageFn& showNotice);

// The same without a screen: page 0 of the newest generation is left as drawing it would leave
// it (SettleRecord), which is all that later steps see of the drawing. A run replayed this way
// equals one replayed with EnterMarks, in far less time.
void SettleNewestPage(RunState& run);
bool EnterMarksUnseen(RunState& run, const RecordAddress* marks, int count);

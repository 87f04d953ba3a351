// The run state and the window-independent part of the views' handlers.
#include "RunState.h"

#include <algorithm>

#include "FaceRenderer.h"
#include "PageDrawing.h"
#include "RandomSource.h"
#include "VectorState.h"

// Turns input on a run into changes of its records, draws them, and keeps what Undo needs. Toggle,
// KeyDown and the colour commands copy the state they are about to change into a RunAction and
// record it once the change has happened. Breeding goes through BreedNewest, for Enter and for
// Redo alike, which files in steps what it takes to breed the same generation again. The geometry
// setters must run before the drawing and hit-testing that read their fields, since those sizes
// start at 0.
RunState::RunState(const char* dataDir, ClockSource clockSource) {
  loadError_ = ReadStartFaces(startFaces, dataDir);
  Start(clockSource, dataDir);
}

RunState::RunState(const StartFaces& faces, ClockSource clockSource) : startFaces(faces) {
  Start(clockSource);
}

// A message already in loadError_ skips building generation 0 and taking its mean, but the clock,
// view and colours are still set up, so the caller can look at LoadError() on a run that is
// otherwise initialised.
void RunState::Start(ClockSource clockSource, const char* dataDir) {
  archive.SetGenerationCounter(0);
  if (!loadError_) loadError_ = BuildStartPopulation(startFaces, &archive.At(0, 0), dataDir);
  // The clock times generation 0 from the end of loading, as the document is made.
  clock = GenerationClock(clockSource);
  viewedGeneration = archive.GenerationCounter();
  page = 0;
  initialColors = kDefaultColors;
  activeView = ActiveView::kPopulation;
  colors = initialColors;
  archive.SetColors(&colors);
  // The preview face points into this object, so a later colour change reaches it without a new
  // assignment, and the run must stay at its address while the pointer is in use.
  previewIndividual.colors = &colors;
  if (!loadError_) normFace = MeanFace(&archive.At(0, 0));
}

// Natural sets the guard and clears the judge, guided does the reverse and classic clears both, so
// the two are not in force together.
void RunState::SetBreedingMode(BreedingMode mode) {
  archive.SetBreedingGuard(mode == BreedingMode::kNatural ? &checker : nullptr);
  archive.SetGuidedBreeding(mode == BreedingMode::kGuided ? &judge : nullptr);
}

bool RunState::NewestListFull() const {
  return selection.lists[Newest()].count >= kPopulationSize;
}

void RunState::SetGridGeometry(const GridGeometry& g) {
  gridWidth = g.width;
  gridHeight = g.height;
  cellSize = g.cellSize;
  frameLineWidth = g.frameLineWidth;
  faceLineWidth = g.faceLineWidth;
}

void RunState::SetPreviewGeometry(const PreviewGeometry& p) {
  previewWidth = p.width;
  previewHeight = p.height;
  previewSize = p.size;
  previewLineWidth = p.lineWidth;
}

void RunState::DrawGrid(DrawSurface& surface) {
  ClearUpperVectorHalves();
  // Back to front: the fill covers the whole grid, so it has to come before the faces, and the
  // frames go on last.
  FillBackground(surface, colors[kBackgroundColor], gridWidth, gridHeight);
  DrawPage(archive, surface, viewedGeneration, page, cellSize, faceLineWidth);
  DrawSelectionFrames(surface, selection, colors, viewedGeneration, page, Newest(), cellSize,
                      frameLineWidth);
}

void RunState::DrawPreview(DrawSurface& surface) {
  FillBackground(surface, colors[kBackgroundColor], previewWidth, previewHeight);
  // The changed face is written to previewIndividual, so what drawing rewrites stays out of the
  // archive's record.
  previewExaggeration = Exaggerated(archive.At(PreviewTarget()), previewIndividual);
  previewIndividual.colors = &colors;
  // The face keeps to its square, as it does in its cell and in an exported picture, even where
  // the view is wider or taller than the square.
  const int left = previewWidth / 2 - previewSize / 2;
  // Whole-number halves keep the square centred on the point given to DrawIndividual: height 301
  // and size 200 give 150 - 100 = 50, with the face centred at 150. A view smaller than the square
  // gives a negative edge.
  const int top = previewHeight / 2 - previewSize / 2;
  surface.SetClipRect(left, top, left + previewSize, top + previewSize);
  DrawIndividual(previewIndividual, surface, static_cast<double>(previewWidth / 2),
                 static_cast<double>(previewHeight / 2), previewSize, previewLineWidth);
  surface.ClearClipRect();
}

void RunState::StatusText(char (&out)[kStatusTextCapacity]) const {
  FormatStatusText(out, Newest(), viewedGeneration);
}

// Off the grid the hover entry and the focus stay as they were, so the preview keeps its last
// face.
bool RunState::HoverAt(int x, int y) {
  const int cell = CellAt(x, y);
  if (cell < 0) return false;
  focusCell = cell;
  return selection.SetHover(viewedGeneration, page, cell);
}

void RunState::Toggle(int g, int cell) {
  RunAction action;
  action.kind = RunActionKind::kMark;
  // The list that changes is the newest generation's, even when g is an older generation, so that
  // is the one copied, and before the toggle.
  action.listBefore = selection.lists[Newest()];
  action.freshBefore = selection.fresh;
  action.marked = {g, cell};
  // A toggle that did nothing is not recorded, as a new action would end what could be redone.
  if (selection.ToggleSelection(g, page, cell, Newest()) != ToggleResult::kNothing) {
    history.Record(action);
  }
}

int RunState::ToggleAt(int x, int y) {
  if (NewestListFull()) return -1;
  const int cell = CellAt(x, y);
  if (cell < 0) return -1;
  Toggle(viewedGeneration, cell);
  return cell;
}

int RunState::ToggleMark(int g, int cell) {
  if (NewestListFull() || cell < 0 || cell >= kPageSize) return -1;
  Toggle(g, cell);
  return cell;
}

void RunState::DrawFrameOf(DrawSurface& surface, int cell) {
  // Positions count through the pages: with 24 cells a page, cell 5 is position 5 on page 0 and
  // would be 29 on page 1.
  const bool marked =
      selection.lists[Newest()].Find(viewedGeneration, page * kPageSize + cell) >= 0;
  DrawCellFrame(surface, cell, colors[marked ? kSelectionFrameColor : kBackgroundColor], cellSize,
                frameLineWidth);
}

KeyEffect RunState::KeyDown(GridKey key, bool shiftHeld, const MessageFn& showError,
                            const MessageFn& showNotice) {
  KeyEffect effect = KeyEffect::kNothing;
  if (key == GridKey::kEnter && selection.lists[Newest()].count >= 1) {
    RunAction action;
    action.kind = RunActionKind::kBreed;
    // Taken before BreedNewest, which moves the view to the new generation.
    action.viewedBefore = viewedGeneration;
    action.freshBefore = selection.fresh;
    const BreedResult result = BreedNewest(showError, showNotice);
    if (result == BreedResult::kGenerationLimit) return KeyEffect::kLimitReached;
    if (result != BreedResult::kBred) return KeyEffect::kNothing;
    // The action needs no copy of the parents: they stay in the older generation's list, which is
    // the newest again once Undo lowers the counter.
    history.Record(action);
    effect = KeyEffect::kRepaintGrid;
  }
  // Enter is handled above, so Shift holds back only the browsing. At generation 0 Up changes
  // nothing, and at the newest Down changes nothing.
  if (!shiftHeld) {
    if (key == GridKey::kUp && viewedGeneration > 0) {
      --viewedGeneration;
      page = 0;
      effect = KeyEffect::kRepaintGrid;
    } else if (key == GridKey::kDown && viewedGeneration < Newest()) {
      ++viewedGeneration;
      page = 0;
      effect = KeyEffect::kRepaintGrid;
    }
  }
  return effect;
}

BreedResult RunState::BreedNewest(const MessageFn& showError, const MessageFn& showNotice) {
  selection.CloseList(Newest());
  const SelectionList parents = selection.lists[Newest()];
  BreedingStep step;
  step.randomBefore = RandomState();
  step.mode = Breeding();
  step.guidedBefore = archive.Guided();
  step.locks = locks;
  const BreedResult result = archive.BreedNextGeneration(parents, showError, showNotice);
  if (result != BreedResult::kBred) return result;
  step.randomAfter = RandomState();
  // Newest() has gone up by one here, so the step is filed under the generation it made: breeding
  // from generation 3 writes steps[4].
  steps[Newest()] = step;
  selection.lists[Newest()].count = 0;
  viewedGeneration = Newest();
  page = 0;
  clock.EndGenerationTime();
  // The locks are applied after randomAfter was taken, so that state covers the breeding alone.
  lastLock = ApplyFeatureLocks(locks, archive, Newest());
  return result;
}

void RunState::SetColor(int slot, ColorRef colour) {
  // Choosing the colour already in use adds no undo step and leaves Redo available.
  if (colors[slot] == colour) return;
  RunAction action;
  action.kind = RunActionKind::kColors;
  action.colorsBefore = colors;
  colors[slot] = colour;
  action.colorsAfter = colors;
  history.Record(action);
}

void RunState::ResetColors() {
  if (colors == initialColors) return;
  RunAction action;
  action.kind = RunActionKind::kColors;
  action.colorsBefore = colors;
  colors = initialColors;
  action.colorsAfter = colors;
  history.Record(action);
}

RunChange RunState::Undo() {
  const RunAction* action = history.TakeUndo();
  if (action == nullptr) return RunChange::kNothing;
  switch (action->kind) {
    case RunActionKind::kMark:
    case RunActionKind::kClearMarks:
      // Generations bred after this action have been undone before it, so Newest() is again the
      // generation whose list was changed.
      selection.lists[Newest()] = action->listBefore;
      selection.fresh = action->freshBefore;
      return RunChange::kMarks;
    case RunActionKind::kColors:
      colors = action->colorsBefore;
      return RunChange::kColors;
    case RunActionKind::kBreed:
      break;
  }
  // The generation's records stay where they are until it is bred again, by Redo (the same)
  // or by another Enter (over them).
  const int removed = Newest();
  // Undoing generation 4 reads steps[4] and then sets the counter to 3. The breeding mode and the
  // locks in use stay as they are.
  SetRandomState(steps[removed].randomBefore);
  archive.SetGuided(steps[removed].guidedBefore);
  archive.SetGenerationCounter(removed - 1);
  selection.fresh = action->freshBefore;
  viewedGeneration = action->viewedBefore;
  page = 0;
  clock.StepBack();
  // The preview shows no face of a generation that is gone.
  if (selection.hover.generation[0] > Newest()) selection.hover.generation[0] = Newest();
  return RunChange::kGenerations;
}

RunChange RunState::Redo() {
  const RunAction* action = history.TakeRedo();
  if (action == nullptr) return RunChange::kNothing;
  switch (action->kind) {
    case RunActionKind::kMark:
      // Undo has put the list back as it was before the mark, so the same toggle has the same
      // effect. The action keeps the cell without a page, hence page 0.
      selection.ToggleSelection(action->marked.generation, 0, action->marked.position, Newest());
      return RunChange::kMarks;
    case RunActionKind::kClearMarks:
      selection.lists[Newest()].count = 0;
      return RunChange::kMarks;
    case RunActionKind::kColors:
      colors = action->colorsAfter;
      return RunChange::kColors;
    case RunActionKind::kBreed:
      break;
  }
  // A copy, because BreedNewest writes this same slot again: with generation 3 newest, both are
  // steps[4].
  const BreedingStep step = steps[Newest() + 1];
  const BreedingMode inUse = Breeding();
  const FeatureLocks inForce = locks;
  // The step's own mode and locks stand in for the current ones during this breeding, and the
  // current ones are put back afterwards, so a setting changed since then neither alters the
  // generation nor is lost.
  SetBreedingMode(step.mode);
  locks = step.locks;
  SetRandomState(step.randomBefore);
  archive.SetGuided(step.guidedBefore);
  BreedNewest({}, {});
  SetBreedingMode(inUse);
  locks = inForce;
  return RunChange::kGenerations;
}

bool RunState::OutputTargetAt(int x, int y, RecordAddress* target) {
  if (NewestListFull()) return false;
  const int cell = CellAt(x, y);
  if (cell < 0) return false;
  *target = {viewedGeneration, cell + kPageSize * page};
  MarkOutput(*target);
  return true;
}

bool RunState::FaceAt(int x, int y, RecordAddress* target) const {
  const int cell = CellAt(x, y);
  if (cell < 0) return false;
  *target = {viewedGeneration, cell + kPageSize * page};
  return true;
}

RecordAddress RunState::PreviewTarget() const {
  return {selection.hover.generation[0], selection.hover.position[0]};
}

RecordAddress RunState::PreviewOutputTarget() {
  const RecordAddress target = PreviewTarget();
  MarkOutput(target);
  return target;
}

void RunState::MarkOutput(RecordAddress target) {
  selection.lastOutput.generation[0] = target.generation;
  selection.lastOutput.position[0] = target.position;
}

OutputResult RunState::Output(const Individual& record, const MessageFn& showFailure,
                              const MessageFn& showDone, const char* outputDir) {
  Individual exaggerated;
  Exaggerated(record, exaggerated);
  OutputContext context;
  context.colors = colors;
  context.cellSize = cellSize;
  context.previewSize = previewSize;
  // The clock and selection are passed by address, so the context must not outlive this call's use
  // of the run.
  context.clock = &clock;
  context.selection = &selection;
  return OutputFace(exaggerated, context, showFailure, showDone, outputDir);
}

ExaggerationResult RunState::Exaggerated(const Individual& record, Individual& out) {
  return ExaggerateWhole(record, normFace, exaggeration, checker, out);
}

// Out-of-range requests go to the nearest end: -20 gives 0 and 450 gives 300. No action is
// recorded, so Undo does not take it back.
void RunState::SetExaggeration(int percent) {
  exaggeration = std::clamp(percent, kExaggerationMin, kExaggerationMax);
}

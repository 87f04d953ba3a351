// One evolution run as a document holds it: the archive, the marks, the clock, the colours and
// the little view state shared by the three views, with the window-independent part of every
// view handler. No window system here: a front end (the program's views, mimic-cli) passes
// client coordinates and surfaces in and does what the results ask for (repaint a view, end
// the process).
#pragma once

#include <cstdint>
#include <string>

#include "BreedingMode.h"
#include "ColorSet.h"
#include "DrawSurface.h"
#include "Exaggeration.h"
#include "FaceChecker.h"
#include "FaceDataReader.h"
#include "FeatureLocks.h"
#include "GenerationArchive.h"
#include "GenerationClock.h"
#include "GuidedJudge.h"
#include "Individual.h"
#include "Layout.h"
#include "Message.h"
#include "OutputFace.h"
#include "RunHistory.h"
#include "SelectionRecord.h"
#include "StatusText.h"

// The three panes of a document's frame; the active one takes the keyboard and the commands.
enum class ActiveView { kPopulation, kPreview, kEmpty };
inline constexpr int kViewCount = 3;

// The keys the population view acts on.
enum class GridKey { kEnter, kUp, kDown, kOther };

// How the keyboard moves the focus cell: Left and Right stop at the first and the last cell,
// Tab and Shift+Tab go round.
enum class FocusMove { kLeft, kRight, kFirst, kLast, kNextRound, kPreviousRound };

// What a key press asks the window layer to do.
enum class KeyEffect {
  kNothing,
  kRepaintGrid,   // the viewed generation changed: repaint the population view
  kLimitReached,  // breeding past the last generation was refused; its error was shown
};

// What an Undo or a Redo changed, for the front end to show.
enum class RunChange {
  kNothing,      // there was nothing to undo or redo
  kMarks,        // the newest list: repaint the grid's frames
  kGenerations,  // the newest generation and the view: repaint the grid and the preview, and
                 // the status text
  kColors,       // the working colours: repaint every view
};

// One breeding step as the run made it: enough to make it again and to tell that it came out
// the same (a saved run is rebuilt by replaying its steps).
struct BreedingStep {
  std::uint32_t randomBefore = 0;              // the random state the step started from
  std::uint32_t randomAfter = 0;               // the random state it left
  BreedingMode mode = BreedingMode::kClassic;  // how the step bred
  GuidedState guidedBefore;                    // guided breeding's step size before the step
  FeatureLocks locks;                          // the locks every child took its regions from
};

struct RunState {
  // Fields in the document's order. About 55 MB (the archive's records); allocate on the heap.
  GenerationArchive archive;
  SelectionRecord selection;
  GenerationClock clock;
  Individual previewIndividual;
  ActiveView activeView = ActiveView::kPopulation;
  int gridWidth = 0;
  int gridHeight = 0;
  int cellSize = 0;
  int faceLineWidth = 0;
  int frameLineWidth = 0;
  int previewWidth = 0;
  int previewHeight = 0;
  int previewSize = 0;
  int previewLineWidth = 0;
  ColorSet colors;         // the working colours every drawing uses
  ColorSet initialColors;  // the start colours, copied back by ResetColors
  int viewedGeneration = 0;
  int page = 0;         // always 0: only the first 24 records of a generation are shown
  FaceChecker checker;  // "keep faces natural": the breeding guard's checker
  GuidedJudge judge;    // guided breeding's checker of its children
  // Caricature: the mean of the starting faces, the strength the person asked for (100: the
  // face as bred) and what the preview last used of it.
  NormFace normFace;
  int exaggeration = kExaggerationNeutral;
  ExaggerationResult previewExaggeration;
  // Regions every bred child takes from a chosen face, and what they did at the last Enter.
  FeatureLocks locks;
  LockResult lastLock;
  // What generation 0 was made from, kept so that a saved run carries its own starting faces.
  StartFaces startFaces;
  // The file name (no folder) of the photo generation 0 was fitted to; empty for the usual
  // starting faces. Only the name: the photo itself stays where it is.
  std::string photoName;
  static constexpr std::size_t kMaxPhotoName = 255;  // a file name's longest on Linux
  // steps[g]: the step that bred generation g from selection.lists[g - 1], g = 1..Newest().
  BreedingStep steps[kMaxGenerations];
  // Marks, Enter presses and colour changes, for Undo and Redo.
  RunHistory history;
  // The cell of the viewed page that the keyboard acts on (Space marks it, Ctrl+E outputs it).
  // A mouse move over a cell brings it there too, so that it is the face the preview shows.
  int focusCell = 0;

  // Loads generation 0 from dataDir, then starts the clock and sets up the colours. Check
  // LoadError() before using the run.
  explicit RunState(const char* dataDir = "Data", ClockSource clockSource = SystemClockSeconds);
  // The same from starting faces already in memory (a saved run's).
  RunState(const StartFaces& faces, ClockSource clockSource);
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // How the Enter presses that follow breed. A run starts with classic breeding; the program
  // and the page start new runs with the mode the person chose (guided unless changed).
  void SetBreedingMode(BreedingMode mode);
  BreedingMode Breeding() const { return archive.Mode(); }
  // "Keep faces natural" on (natural breeding) or off (classic breeding).
  void SetKeepNatural(bool on) {
    SetBreedingMode(on ? BreedingMode::kNatural : BreedingMode::kClassic);
  }
  bool KeepNatural() const { return Breeding() == BreedingMode::kNatural; }

  // No message, or the loader's (the caller shows it and ends the process).
  const Message& LoadError() const { return loadError_; }
  int Newest() const { return archive.GenerationCounter(); }
  // True when the newest generation's list holds 48 entries: no double click works then.
  bool NewestListFull() const;

  // Geometry written at the start of each paint.
  void SetGridGeometry(const GridGeometry& g);
  void SetPreviewGeometry(const PreviewGeometry& p);
  int CellAt(int x, int y) const { return ::CellAt(x, y, cellSize); }

  // Population view painting after the geometry: background, the 24 faces of the viewed
  // generation, the frames of the marked ones. The surface is gridWidth x gridHeight.
  void DrawGrid(DrawSurface& surface);
  // Preview painting after the geometry: background, then a copy of the hovered record drawn
  // into previewIndividual at the centre of the previewWidth x previewHeight surface, clipped
  // to the face's square of side previewSize.
  void DrawPreview(DrawSurface& surface);
  // " 現在までにかかった世代数：..." for status pane 1.
  void StatusText(char (&out)[kStatusTextCapacity]) const;

  // Mouse move over the population view: records the hovered face; true when it changed (the
  // preview must repaint).
  bool HoverAt(int x, int y);
  // Left double click: marks or unmarks the face at (x, y) of the viewed generation. Returns the
  // cell, or -1 when nothing happened (list full, no cell); DrawFrameOf then shows the change.
  int ToggleAt(int x, int y);
  // The same for cell `cell` of page 0 of generation g, wherever the view is (a scripted run).
  int ToggleMark(int g, int cell);
  // Draws the frame of a cell of the viewed page as its mark stands: the selection frame for a
  // marked face, the background colour (erasing it) for an unmarked one. The surface shows the
  // grid at the current geometry.
  void DrawFrameOf(DrawSurface& surface, int cell);
  // Key press in the population view. Enter breeds when the newest list holds an entry (the
  // generation-limit messages go to showError and showNotice), then applies the feature locks;
  // Up and Down browse unless shiftHeld.
  KeyEffect KeyDown(GridKey key, bool shiftHeld, const MessageFn& showError,
                    const MessageFn& showNotice);
  // Right double click in the population view: when it outputs, records the last-output entry
  // and returns true with the face to output in *target.
  bool OutputTargetAt(int x, int y, RecordAddress* target);
  // The face of the viewed generation at (x, y) of the population view, for Export As from a
  // face's context menu: false off the grid. Unlike the output gesture it records nothing and
  // works with a full list.
  bool FaceAt(int x, int y, RecordAddress* target) const;
  // Right double click in the preview: the face the preview shows (the hover entry).
  RecordAddress PreviewTarget() const;
  // The preview's output: that face, made the last output face so that the run log names the
  // face that was written.
  RecordAddress PreviewOutputTarget();
  // Makes (g, p) the last output face of the run log, as a right double click in the grid does.
  void MarkOutput(RecordAddress target);
  // The output command: the record at the run's caricature strength as pictures at the views'
  // last sizes, face files, colours and the run log into outputDir; failures to showFailure, then,
  // when all was written, showDone(MessageId::kOutputDone). Returns what was left undone.
  OutputResult Output(const Individual& record, const MessageFn& showFailure,
                      const MessageFn& showDone, const char* outputDir = "Output");

  // The face as the preview and every export show it: the record at the run's caricature
  // strength, or at the strongest whole strength short of it (see ExaggerateWhole).
  ExaggerationResult Exaggerated(const Individual& record, Individual& out);
  // Caricature strength in percent, clamped to 0..300.
  void SetExaggeration(int percent);

  // The keyboard's focus cell (RunStateKeyboard.cpp). MoveFocus moves it and the preview follows
  // it as it follows the mouse: true when the hovered face changed (the preview repaints).
  bool MoveFocus(FocusMove move);
  // The hover entry set to the focus cell of the viewed generation (after Enter, the preview
  // shows the new generation's face there); true when it changed.
  bool HoverFocusCell();
  // Space: the double click on the focus cell (the same records). The cell, or -1.
  int ToggleFocused();
  // Ctrl+E: the right double click on the focus cell; false when it would output nothing.
  bool OutputTargetFocused(RecordAddress* target);
  // Takes every mark off the newest list as one action Undo takes back; false with none.
  bool ClearMarks();
  // The entries of the newest list: the faces Enter breeds from.
  int MarkedCount() const { return selection.lists[Newest()].count; }
  // Enter would breed: something is marked and the newest generation is not the last.
  bool CanBreed() const { return MarkedCount() > 0 && Newest() < kLastGeneration; }

  // Colour commands.
  void SetColor(int slot, ColorRef colour);
  void ResetColors();

  // Undo takes back the newest of the marks, Enter presses and colour changes: an Enter's
  // generation is removed, and the marks, the view, the clock and the random state are as
  // they were before it. Redo does the action again; a generation is bred again from the same
  // list, random state and guard setting, so it is the same generation. Any new action ends
  // what could be redone. The oldest actions are forgotten after kUndoDepth.
  RunChange Undo();
  RunChange Redo();
  bool CanUndo() const { return history.CanUndo(); }
  bool CanRedo() const { return history.CanRedo(); }

  // True when the run differs from what was last saved or opened (marks, generations or
  // colours; undoing back to the saved state makes it false again). SaveRunFile calls
  // MarkSaved.
  bool Modified() const { return history.State() != savedState_; }
  void MarkSaved() { savedState_ = history.State(); }
  // Modified until saved, whatever is undone (a run no file holds yet).
  void MarkUnsaved() { savedState_ = -1; }

 private:
  // Generation 0 from startFaces, the clock, the colours.
  // dataDir: where the starting faces were read from (nullptr for a saved run's), for messages.
  void Start(ClockSource clockSource, const char* dataDir = nullptr);
  // Enter's breeding from the newest list, recorded in steps; on success the new generation
  // is the newest and in view, and the clock times it.
  BreedResult BreedNewest(const MessageFn& showError, const MessageFn& showNotice);
  // A double click's toggle of (g, cell), kept for Undo when it changed the list.
  void Toggle(int g, int cell);

  int savedState_ = 0;

  Message loadError_;
};

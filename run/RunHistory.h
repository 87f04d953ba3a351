// What Undo takes back and Redo does again: marks, Enter presses and colour changes, newest
// last, in a ring of fixed size (the oldest are forgotten), and which saved state the run is in.
#pragma once

#include "ColorSet.h"
#include "SelectionList.h"

enum class RunActionKind { kMark, kClearMarks, kBreed, kColors };

// One action as Undo needs it. Redo does it again from what it was done with.
struct RunAction {
  RunActionKind kind = RunActionKind::kMark;
  int serial = 0;  // names the run's state right after the action
  // kMark: the newest list and its fresh flag before the double click, and the face clicked;
  // kClearMarks: the list and flag before all marks were taken off.
  SelectionList listBefore;
  int freshBefore = 1;
  RecordAddress marked;  // generation and cell of page 0
  // kBreed: the view before Enter (the step itself is in RunState::steps) and the fresh flag.
  int viewedBefore = 0;
  // kColors: the working colours before and after.
  ColorSet colorsBefore;
  ColorSet colorsAfter;
};

// Undo reaches back this many actions: a long sitting of marks and Enter presses (about a
// quarter of a megabyte).
inline constexpr int kUndoDepth = 500;

class RunHistory {
 public:
  // Keeps the action, numbered as a new state of the run; what could be redone is dropped.
  void Record(RunAction action);
  // The action to take back, or null; the caller undoes it.
  const RunAction* TakeUndo();
  // The action to do again, or null; the caller redoes it.
  const RunAction* TakeRedo();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < kept_; }
  // Forgets every action (a run just opened has nothing to undo).
  void Clear();

  // The state the run is in, as a number that is the same exactly when the state is.
  int State() const { return done_ > 0 ? At(done_ - 1).serial : baseSerial_; }

 private:
  RunAction& At(int i) { return actions_[(first_ + i) % kUndoDepth]; }
  const RunAction& At(int i) const { return actions_[(first_ + i) % kUndoDepth]; }

  RunAction actions_[kUndoDepth];
  int first_ = 0;       // ring index of the oldest kept action
  int done_ = 0;        // kept actions in effect (undoable), from the oldest
  int kept_ = 0;        // kept actions, the redoable ones after the done ones
  int nextSerial_ = 1;  // 0 is the state the run started in
  int baseSerial_ = 0;  // the state before the oldest kept action
};

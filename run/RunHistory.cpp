// The ring of undoable actions.
#include "RunHistory.h"

void RunHistory::Record(RunAction action) {
  kept_ = done_;  // a new action ends what could be redone
  if (done_ == kUndoDepth) {
    baseSerial_ = At(0).serial;
    first_ = (first_ + 1) % kUndoDepth;
    --done_;
  }
  action.serial = nextSerial_++;
  At(done_) = action;
  kept_ = ++done_;
}

const RunAction* RunHistory::TakeUndo() {
  if (done_ == 0) return nullptr;
  return &At(--done_);
}

const RunAction* RunHistory::TakeRedo() {
  if (done_ == kept_) return nullptr;
  return &At(done_++);
}

void RunHistory::Clear() {
  baseSerial_ = State();
  first_ = 0;
  done_ = 0;
  kept_ = 0;
}

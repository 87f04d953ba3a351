// The user's marks: per generation the parents marked while it was the newest, the hovered
// individual and the last output one. Marking changes the lists only; the run draws the frames.
#pragma once

#include "SelectionList.h"

// What a double click on a face did to the newest list.
enum class ToggleResult {
  kNothing,   // no such generation, or the list already holds 48 entries
  kMarked,    // the face joined the list: its frame is to be drawn
  kUnmarked,  // the face left the list: its frame is to be erased
};

struct SelectionRecord {
  // 1 at construction and after each Enter: the next toggle first empties the newest list,
  // and no frames are drawn on repaint while it is 1.
  int fresh = 1;
  // lists[g]: the parents marked while generation g was the newest.
  SelectionList lists[kMaxGenerations];
  SelectionList hover;       // entry 0: the individual last under the mouse
  SelectionList lastOutput;  // entry 0: the individual last output from the grid

  // Marks or unmarks (g, page*24 + cell) in lists[newest]. Unmarking moves the last entry into
  // the freed place. A list already holding 48 entries takes no further entry.
  ToggleResult ToggleSelection(int g, int page, int cell, int newest);
  // Called by Enter before lists[newest] is handed to the breeding step.
  void CloseList(int newest);
  // Records the hovered individual; true if it differs from the previous one.
  bool SetHover(int g, int page, int cell);
  // True when repaints show frames: something was marked since the last Enter.
  bool ShowsFrames(int newest) const {
    return fresh == 0 && newest >= 0 && newest < kMaxGenerations;
  }
};

// One run of mimic-cli as the document keeps it: archive, marks, clock, colours, and the
// Enter press replayed from a list of marks.
#pragma once

#include <vector>

#include "FaceChecker.h"
#include "GenerationArchive.h"
#include "GenerationClock.h"
#include "SelectionRecord.h"

// The grid the views' first paint would use; drawing rewrites records in the face frame, so
// the size does not change what it leaves in them.
inline constexpr int kPrimingCellSize = 150;
inline constexpr int kPrimingFrameWidth = kPrimingCellSize / 50 + 1;

struct CliSession {
  GenerationArchive archive;
  SelectionRecord selection;
  GenerationClock clock;
  ColorSet colors;  // the working colour set: the defaults, as no colour command runs here
  NullSurface screen;
  FaceChecker checker;  // the breeding guard's, when it is on
  bool quiet = false;   // true: the last-generation notice is not printed

  CliSession();
  // "Keep faces natural" on or off for the Enter presses that follow.
  void SetNatural(bool on) { archive.SetBreedingGuard(on ? &checker : nullptr); }
  // The population view paints page 0 of the newest generation.
  void Paint();
  // Double clicks on the listed faces, then Enter. False at the generation limit.
  bool Enter(const std::vector<RecordAddress>& marks);
};

// Prints a message on stderr, prefixed with the program's name.
void Complain(const char* text);

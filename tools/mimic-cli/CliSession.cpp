// mimic-cli's run: painting page 0 and the Enter press, as the population view does them.
#include "CliSession.h"

#include <cstdio>

#include "CliPictures.h"

void Complain(const char* text) {
  std::fprintf(stderr, "mimic-cli: %s\n", text);
}

// Archive and selection both keep the address of this object's own `colors`, so a copied or moved
// session would still point into the old one.
CliSession::CliSession() {
  archive.SetColors(&colors);
  selection.colors = &colors;
}

void CliSession::Paint() {
  const int g = archive.GenerationCounter();
  archive.DrawPage(screen, g, 0, kPrimingCellSize, LineWidthForSize(kPrimingCellSize));
}

bool CliSession::Enter(const std::vector<RecordAddress>& marks) {
  const int newest = archive.GenerationCounter();
  for (const RecordAddress& a : marks) {
    selection.ToggleSelection(screen, a.generation, 0, a.position, newest, kPrimingCellSize,
                              kPrimingFrameWidth);
  }
  selection.CloseList(newest);
  // Copied, so breeding works on a list of its own.
  const SelectionList list = selection.lists[newest];
  const MessageFn notice = quiet ? MessageFn() : MessageFn(Complain);
  const BreedResult result = archive.BreedNextGeneration(list, Complain, notice);
  if (result != BreedResult::kBred) return false;
  // The counter is read again because breeding has moved it on; the new generation starts with no
  // marks. After a failed breed none of these steps run.
  selection.lists[archive.GenerationCounter()].count = 0;
  clock.EndGenerationTime();
  Paint();
  return true;
}

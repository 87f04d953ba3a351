// Status pane text formatting.
#include "StatusText.h"

#include <cstdio>

// Formats both numbers into the caller's array, whose reference type lets sizeof give snprintf the
// full capacity.
void FormatStatusText(char (&out)[kStatusTextCapacity], int generationCounter,
                      int viewedGeneration) {
  std::snprintf(out, sizeof out,
                " 現在までにかかった世代数：%3d世代，　現在閲覧している世代：%3d世代目",
                generationCounter, viewedGeneration);
}

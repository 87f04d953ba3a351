// Seconds spent on each generation, and the run log written with every output.
#pragma once

#include <cstdint>

#include "Message.h"
#include "SelectionList.h"
#include "SelectionRecord.h"

// The calendar clock in whole seconds since 1970 (32 bits); replaceable for exact tests.
using ClockSource = std::int32_t (*)();
std::int32_t SystemClockSeconds();

class GenerationClock {
 public:
  // Starts timing generation 0 now.
  explicit GenerationClock(ClockSource clock = SystemClockSeconds);

  // Enter, after the breeding step: closes the current generation's time and starts the next.
  void EndGenerationTime();

  // Counts the time up to now in the current generation, then writes outputDir/Rireki.txt in
  // Shift-JIS with CR LF line ends, whole or not at all. Open and close failures go to `show`
  // (false returned, the reason in *error); the time stays counted either way.
  bool WriteRunLog(const SelectionRecord& record, const MessageFn& show,
                   const char* outputDir = "Output", int* error = nullptr);

  int GenerationIndex() const { return generationIndex_; }
  double GenerationSeconds(int g) const { return generationSeconds_[g]; }

  // Counts the time up to now in the current generation (a saved run holds it).
  void CountUntilNow();
  // A reopened run: generations 0..index with the given seconds, the current one timed from
  // now on.
  void Restore(int index, const double* seconds);
  // Undo of an Enter: the time spent on the current generation goes to the one before it,
  // which becomes current again.
  void StepBack();

 private:
  void AddTimeSinceMark();

  ClockSource clock_;
  int generationIndex_ = 0;
  double generationSeconds_[kMaxGenerations]{};
  std::int32_t mark_ = 0;
  std::int32_t now_ = 0;
};

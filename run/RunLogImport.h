// A run rebuilt from an exported run log (Output/Rireki.txt, Shift-JIS): its selections
// replayed from the program's start state.
//
// The log holds the lists, the seconds of each generation and the last output face, but not
// the random states: the replay starts from the state the program starts with, so it is exact
// for the first run after the program started (and with the same starting faces in Data/ and
// the same "keep faces natural" setting). A log of a later run opens as a run with the same
// choices and different faces.
#pragma once

#include <string>

#include "GenerationClock.h"
#include "RunFile.h"

// The random state the program starts with.
inline constexpr std::uint32_t kProgramStartRandomState = 1;

// True when the bytes begin as a run log does.
bool LooksLikeRunLog(const std::string& bytes);

// Replays the log's lists from the starting faces in dataDir bred as `mode`,
// then restores the seconds and the last output face. The random state afterwards is where
// the replay left it: where the original program was after its last Enter. The run is marked
// modified (no run file holds it yet). A log that cannot be read or replayed gives no run and a
// message naming `name`; the random state may have moved then (RunFromBytes puts it back).
OpenedRun RunFromRunLog(const std::string& bytes, const char* name, const char* dataDir,
                        BreedingMode mode, ClockSource clockSource = SystemClockSeconds);

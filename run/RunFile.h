// Run files (".mimic"): a whole run saved as JSON and opened again by replaying its breeding
// steps. The format is described in docs/RUN-FILE.md. Every front end (the program's Save and
// Open, mimic-cli's --run and save, the browser edition) goes through these functions.
//
//   SaveRunFile(run, path, &message)        Save / Save As: false and a message on failure
//   OpenRunFile(path, dataDir)              Open: a new run, or no run and a message
//   RunFileText / RunFromBytes              the same on bytes in memory (no file system)
//
// Opening never touches a run that is open already; it only sets the program's random state,
// so that breeding goes on exactly where the saved run stopped.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "GenerationClock.h"
#include "RunState.h"

inline constexpr const char* kRunFileFormat = "mimic-run";
inline constexpr int kRunFileVersion = 1;
inline constexpr const char* kRunFileExtension = ".mimic";
// The largest run file or run log opened, told from its size before it is read: over 25 times a
// run of 99 generations with every mark and lock (about 150 kB).
inline constexpr std::size_t kMaxRunFileBytes = 4 * 1024 * 1024;

// The run as the text of a run file. Counts the clock up to now first (the file holds the time
// spent on the current generation so far).
std::string RunFileText(RunState& run);

// Writes the run to `path`, whole or not at all (the file keeps what it held on failure).
// False on failure, with the message to show (naming the file) in *message.
bool SaveRunFile(RunState& run, const char* path, Message* message);

// What opening gave: a run ready to use, or no run and the message to show.
struct OpenedRun {
  std::unique_ptr<RunState> run;
  Message message;          // no id when run is set
  bool fromRunLog = false;  // made from a run log: Save must ask for a run file's name
};

// Opens `path`. An empty file (what the program's Save once wrote) is a fresh run loaded from
// dataDir, as New makes it; a run file is rebuilt by replaying its steps and checked against
// what it recorded; an exported run log (Rireki.txt) is replayed from the program's start
// state bred as `logMode` (see RunLogImport.h). Anything else (unreadable,
// foreign, damaged, from a newer version) gives no run and a message naming the file and what
// is wrong. An opened run file is not modified and has nothing to undo.
OpenedRun OpenRunFile(const char* path, const char* dataDir = "Data",
                      ClockSource clockSource = SystemClockSeconds,
                      BreedingMode logMode = BreedingMode::kClassic);

// The same on the file's bytes; `name` is what messages call the file. More than
// kMaxRunFileBytes are refused as a file that large is.
OpenedRun RunFromBytes(const std::string& bytes, const char* name, const char* dataDir = "Data",
                       ClockSource clockSource = SystemClockSeconds,
                       BreedingMode logMode = BreedingMode::kClassic);

// The likeness benchmark's tables: how close a simulated person gets to hidden targets in each
// breeding mode, which coordinates breeding moves, whether proportions leave the starting faces'
// range when a target asks for it, and how varied the page stays.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "BreedingMode.h"
#include "Message.h"

struct LikenessOptions {
  int seeds = 5;         // seeded runs per target, mode and k
  int generations = 40;  // Enter presses per run
  int children = 3000;   // bred children of one-face runs the freedom table looks at
  int varietyRuns = 10;  // one-face runs whose generation-10 spread the variety table takes
  int jobs = 0;          // worker processes; 0: one per processor online
  bool quick = false;    // the smoke table: see MakeQuick
  std::string targets;   // a target description file; empty: the built-in targets
  std::vector<BreedingMode> modes;  // in the tables' order; empty: every mode
  // A folder (which must exist) for a contact sheet per mode, likeness-MODE.png: a row per
  // target with the target, the nearest starting face and the nearest faces seed 1 reached
  // with k = 1 and k = 3. Empty: no pictures.
  std::string pictures;
};

// The smoke table CI runs in seconds: the first inside and the first outside target, one seed,
// 10 generations, 300 children, one variety run.
void MakeQuick(LikenessOptions& options);

// How the report says what went wrong: the core's messages (starting faces that cannot be
// read) and its own words (targets, workers, pictures).
struct LikenessComplaints {
  void (*message)(const Message& message);
  void (*text)(const char* text);
};

// Loads the starting faces of dataFolder and the targets, runs everything and prints the tables
// to `out`. The same options print the same tables whatever the number of jobs. False, after
// saying why, when faces or targets cannot be loaded, a worker failed or a picture could not be
// written.
bool PrintLikenessReport(const char* dataFolder, const LikenessOptions& options, std::FILE* out,
                         const LikenessComplaints& complain);

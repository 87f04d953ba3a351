// The quality report (seeded scripted runs and the share of broken faces they show) and the
// per-record check listing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "FaceChecker.h"
#include "GenerationArchive.h"

// The generations the report looks at.
inline constexpr int kReportGenerations[] = {1, 5, 10, 20, 30, 60, 99};

// Runs `runs` seeded runs of each kind (one face marked per generation; two to four marked),
// each from the starting faces in `dataFolder`, bred as `mode`, and prints the report of the
// checks of `profile` (a column per defect they find); a face counts as broken ("any") when it
// shows a defect whose bit is set in `counted`. Returns false, after saying why on stderr, when
// the starting faces cannot be loaded.
bool PrintQualityReport(const char* dataFolder, int runs, BreedingMode mode, CheckProfile profile,
                        std::uint32_t counted, std::FILE* out);

// One line per record of generation g (proportions held to generation 0's faces): "P whole" or "P"
// and the names of its defects, with the head's share of its convex hull; with the guided
// checks, the face's measures after it.
void PrintFaceChecks(const GenerationArchive& archive, int g, FaceChecker& checker,
                     CheckProfile profile, std::FILE* out);

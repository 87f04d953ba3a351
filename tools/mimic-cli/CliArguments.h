// The command line of mimic-cli, read and checked completely before anything is loaded or bred.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BreedingMode.h"
#include "FaceChecker.h"
#include "FeatureLocks.h"
#include "LikenessReport.h"
#include "SelectionList.h"

enum class CliCommand {
  kNone,
  kHelp,
  kVersion,
  kDump,
  kTrace,
  kTracePage,
  kRender,
  kSheet,
  kOutput,
  kExport,
  kCheck,
  kLineage,
  kQuality,
  kLikeness,
  kSave,
  kLandmarks,
  kFit,
};

struct CliOptions {
  std::string directory;                               // -C DIR; empty: stay where we are
  std::string dataDir;                                 // --data DIR; empty: the usual choice
  std::string outputDir;                               // --output DIR; empty: the usual choice
  std::vector<std::vector<RecordAddress>> selections;  // one list per --select, in order
  std::vector<std::string> selectionTexts;             // each --select as given
  std::string runFile;  // --run FILE: the run the selections continue; empty: a fresh run
  CliCommand command = CliCommand::kNone;
  int generation = 0;  // G of every command
  int position = 0;    // P of trace, render and output
  int size = 0;        // SIZE of trace, render and export, CELL of trace-page and sheet
  int lineWidth = 0;   // WIDTH of trace and trace-page
  std::string file;    // FILE of render, sheet, export and save
  int runs = 0;        // RUNS of quality
  BreedingMode breeding = BreedingMode::kClassic;  // --breeding MODE (--natural: natural)
  bool breedingGiven = false;                      // --breeding or --natural was given
  std::uint32_t defects = ~0u;  // --defects: the defect kinds quality counts (bit per kind)
  bool defectsGiven = false;    // --defects was given
  CheckProfile checks = CheckProfile::kNatural;  // --checks: the checks of check and quality
  bool checksGiven = false;                      // --checks was given
  FeatureLocks locks;              // --lock REGION=G:P, each region once (the last one given holds)
  int exaggeration = 100;          // --exaggerate PCT: caricature strength of pictures and exports
  bool exaggerationGiven = false;  // --exaggerate was given (a run opened keeps its own else)
  LikenessOptions likeness;        // the options after the likeness command
  std::string photo;               // --photo FILE: generation 0 fitted to the face in FILE
  int face = 0;                    // --face N (1-based): which face of the photo; 0 the largest
  bool photoColors = false;        // --photo-colors: skin and hair colours from the photo
  std::string fitDir;              // DIR of fit
};

// Limits that keep pictures and coordinates in a sane range.
inline constexpr int kMaxPictureSize = 4096;
inline constexpr int kMaxCellSize = 1000;
inline constexpr int kMaxLineWidth = 100;
inline constexpr int kMaxQualityRuns = 1000;
// SIZE of export when none is given: the big picture of the output command.
inline constexpr int kDefaultExportSize = 600;
inline constexpr int kMaxExaggeration = 300;
inline constexpr int kMaxPhotoFaces = 100;

// Fills `options` from argv. Returns an empty string, or the message that explains what is
// wrong (the caller prints it and ends with status 2). With --run, the generations named are
// checked later by CheckGenerations, once the opened run's newest generation is known.
std::string ParseCliArguments(int argc, const char* const* argv, CliOptions& options);

// The generation checks of the selections and the command for a run whose newest generation is
// `newest` before the first --select: "" or the message, as ParseCliArguments words it.
std::string CheckGenerations(const CliOptions& options, int newest);

extern const char* const kCliUsage;

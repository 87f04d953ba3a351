// Fuzz target: mimic-cli's command line. The input is split at NUL bytes into arguments and
// read by the tool's own parser; an accepted command line must name only records that will
// exist, distinct cells of the grid and numbers within the tool's limits. Accepted command
// lines that only print (help, dump, trace, trace-page, check) and breed at most three generations
// are then run completely, in a scratch folder with generated starting faces and with the
// standard output thrown away; commands that write files are not run.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliRun.h"
#include "TestSupport.h"

namespace {

constexpr int kMaxArguments = 64;
constexpr std::size_t kMaxRunSelections = 3;

// Stdout to /dev/null, and a folder with Data/ that the runs start in. The fuzzer's own
// working directory (its corpus paths are relative) is restored after every run.
struct Scratch {
  std::string dir;
  int home = -1;
  Scratch() {
    home = open(".", O_RDONLY | O_DIRECTORY);
    if (home < 0) std::abort();
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) std::abort();
    close(null);
    char pattern[] = "/tmp/mimic-fuzz-cli-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    dir = pattern;
    WriteOrdinaryDataFiles(dir);
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
  static Scratch& Get() {
    static Scratch scratch;
    return scratch;
  }
};

void Check(bool holds) {
  if (!holds) std::abort();
}

// What an accepted command line promises RunCli.
void CheckAccepted(const CliOptions& o) {
  Check(o.command != CliCommand::kNone);
  if (o.command == CliCommand::kHelp) return;
  for (std::size_t k = 0; k < o.selections.size(); ++k) {
    const std::vector<RecordAddress>& list = o.selections[k];
    Check(!list.empty() && list.size() <= kPopulationSize);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // A continued run's generations are known only once it is open (checked then).
      Check(list[i].generation >= 0 &&
            (!o.runFile.empty() || list[i].generation <= static_cast<int>(k)));
      Check(list[i].position >= 0 && list[i].position < kPageSize);
      for (std::size_t j = 0; j < i; ++j) {
        Check(list[i].generation != list[j].generation || list[i].position != list[j].position);
      }
    }
  }
  Check(o.generation >= 0 &&
        (!o.runFile.empty() || o.generation <= static_cast<int>(o.selections.size())));
  Check(o.position >= 0 && o.position < kPopulationSize);
  switch (o.command) {
    case CliCommand::kTrace:
    case CliCommand::kRender:
    case CliCommand::kExport:
      Check(o.size >= 1 && o.size <= kMaxPictureSize);
      break;
    case CliCommand::kTracePage:
    case CliCommand::kSheet:
      Check(o.size >= 1 && o.size <= kMaxCellSize);
      break;
    case CliCommand::kOutput:
      Check(o.position < kPageSize);
      break;
    case CliCommand::kQuality:
      Check(o.runs >= 1 && o.runs <= kMaxQualityRuns && o.selections.empty());
      break;
    default:
      break;
  }
  Check(o.lineWidth >= 0 && o.lineWidth <= kMaxLineWidth);
  if (o.command == CliCommand::kRender || o.command == CliCommand::kSheet ||
      o.command == CliCommand::kExport) {
    Check(!o.file.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  Scratch& scratch = Scratch::Get();
  std::vector<std::string> words(1, "mimic-cli");
  std::string current;
  for (std::size_t i = 0; i < length && words.size() < kMaxArguments; ++i) {
    if (bytes[i] == 0) {
      words.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(bytes[i]));
    }
  }
  if (!current.empty() && words.size() < kMaxArguments) words.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  CliOptions options;
  const std::string error = ParseCliArguments(argc, argv.data(), options);
  if (!error.empty()) return 0;
  CheckAccepted(options);

  const bool printsOnly =
      options.command == CliCommand::kHelp || options.command == CliCommand::kDump ||
      options.command == CliCommand::kTrace || options.command == CliCommand::kTracePage ||
      options.command == CliCommand::kCheck;
  if (!printsOnly || options.selections.size() > kMaxRunSelections) return 0;
  // -C may name any folder; the run starts in the scratch folder.
  if (chdir(scratch.dir.c_str()) != 0) std::abort();
  const int status = RunCli(argc, argv.data());
  if (fchdir(scratch.home) != 0) std::abort();
  // With -C elsewhere the starting faces are missing (255) or the folder is refused (2); so
  // are they in a --data folder of the fuzzer's choosing; a --run file may be missing or
  // broken (255) or not hold the generations the command line names (2).
  if (!options.directory.empty() || !options.runFile.empty()) {
    Check(status == 0 || status == 2 || status == 255);
  } else if (!options.dataDir.empty()) {
    Check(status == 0 || status == 255);
  } else {
    Check(status == 0);
  }
  return 0;
}

// mimic-cli: loads generation 0, replays the selections as Enter presses, runs the command.
#include "CliRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "AtomicFile.h"
#include "CliArguments.h"
#include "CliLikeness.h"
#include "CliLineage.h"
#include "CliMessages.h"
#include "CliPhoto.h"
#include "CliQuality.h"
#include "FaceRenderer.h"
#include "GenerationArchive.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "Pictures.h"
#include "RecordDump.h"
#include "RunFile.h"
#include "RunState.h"
#include "ScriptedRun.h"
#include "TraceSurface.h"
#include "WorkingFolders.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;
// An exit status keeps only the low eight bits, which turns -1 into 255.
constexpr int kExitFatal = 255;  // the program's exit code -1

// Ends every command that prints to stdout. Output is buffered, so a failed write may show up only
// at the flush, while ferror catches one that happened earlier; either turns success into status
// 1.
int Finish() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Complain("cannot write the output");
    return kExitWriteFailed;
  }
  return kExitOk;
}

// A caricature drawn weaker than asked is worth a word: the person asked for more.
void TellReducedStrength(const CliOptions& o, const ExaggerationResult& used) {
  if (used.percent == o.exaggeration) return;
  const std::string text =
      "record " + std::to_string(o.generation) + ":" + std::to_string(o.position) + " drawn at " +
      std::to_string(used.percent) + " %, the strongest whole caricature up to " +
      std::to_string(o.exaggeration) + " %";
  Complain(text.c_str());
}

std::string CannotWrite(const std::string& file) {
  return "cannot write the picture '" + file + "'";
}

}  // namespace

int RunCli(int argc, const char* const* argv) {
  CliOptions o;
  const std::string error = ParseCliArguments(argc, argv, o);
  if (!error.empty()) {
    Complain(error.c_str());
    std::fputs("Try 'mimic-cli --help'.\n", stderr);
    return kExitUsage;
  }
  if (o.command == CliCommand::kHelp) {
    std::fputs(kCliUsage, stdout);
    return Finish();
  }
  if (o.command == CliCommand::kVersion) {
    std::fputs("mimic-cli (Mimic) " MIMIC_VERSION "\n", stdout);
    return Finish();
  }
  if (!o.directory.empty() && chdir(o.directory.c_str()) != 0) {
    const std::string text = "cannot change to '" + o.directory + "': " + std::strerror(errno);
    Complain(text.c_str());
    return kExitUsage;
  }

  // Data/ and Output/ of the current directory, or the installed faces and the user's folder.
  const WorkingFolders folders = ChooseWorkingFolders(
      {o.dataDir, o.outputDir, "", InstalledDataFolder(ExecutablePath())}, ProcessEnvironment);
  if (o.command == CliCommand::kQuality) {
    return PrintQualityReport(folders.data.c_str(), o.runs, o.breeding, o.checks, o.defects, stdout)
               ? Finish()
               : kExitFatal;
  }
  if (o.command == CliCommand::kLikeness) return RunLikeness(folders.data.c_str(), o.likeness);
  if (o.command == CliCommand::kLandmarks) return PrintPhotoLandmarks(o);
  if (o.command == CliCommand::kFit) return WritePhotoFit(o);
  std::unique_ptr<RunState> run;  // the archive's room: never on the stack
  if (!o.photo.empty()) {
    run = StartRunFromPhoto(o, folders.data.c_str());
    if (run == nullptr) return kExitFatal;
    run->SetBreedingMode(o.breeding);
    run->SetExaggeration(o.exaggeration);
    run->locks = o.locks;
  } else if (o.runFile.empty()) {
    run = std::make_unique<RunState>(folders.data.c_str());
    if (run->LoadError()) {
      Complain(run->LoadError());
      return kExitFatal;
    }
    run->SetBreedingMode(o.breeding);
    run->SetExaggeration(o.exaggeration);
    run->locks = o.locks;
  } else {
    // A run log is replayed bred as --breeding says.
    OpenedRun opened =
        OpenRunFile(o.runFile.c_str(), folders.data.c_str(), SystemClockSeconds, o.breeding);
    if (opened.run == nullptr) {
      Complain(opened.message);
      return kExitFatal;
    }
    run = std::move(opened.run);
    const std::string error = CheckGenerations(o, run->Newest());
    if (!error.empty()) {
      Complain(error.c_str());
      std::fputs("Try 'mimic-cli --help'.\n", stderr);
      return kExitUsage;
    }
    // The saved run's settings hold unless the command line gives them: --breeding sets the
    // mode, --exaggerate sets the strength, each --lock sets its region.
    if (o.breedingGiven) run->SetBreedingMode(o.breeding);
    if (o.exaggerationGiven) run->SetExaggeration(o.exaggeration);
    for (int r = 0; r < kFaceRegionCount; ++r) {
      if (o.locks.locked[r]) run->locks.Lock(static_cast<FaceRegion>(r), o.locks.from[r]);
    }
    // Each --select is a whole list, as after an Enter: marks the run was saved with give way.
    if (!o.selections.empty()) {
      run->selection.lists[run->Newest()].count = 0;
      run->selection.fresh = 1;
    }
  }
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  for (const auto& marks : o.selections) {
    const MessageFn complain = [](const Message& message) { Complain(message); };
    if (!EnterMarks(*run, marks.data(), static_cast<int>(marks.size()), screen, complain,
                    complain)) {
      return kExitFatal;
    }
  }

  GenerationArchive& archive = run->archive;
  const int g = o.generation;
  switch (o.command) {
    case CliCommand::kDump:
      for (int p = 0; p < kPopulationSize; ++p) DumpRecord(stdout, g, p, archive.At(g, p));
      return Finish();
    case CliCommand::kLineage:
      PrintLineage(archive, {g, o.position}, stdout);
      return Finish();
    case CliCommand::kCheck:
      PrintFaceChecks(archive, g, run->checker, o.checks, stdout);
      return Finish();
    case CliCommand::kTrace: {
      TraceSurface trace(stdout);
      Individual copy = archive.At(g, o.position);
      const double centre = o.size / 2;
      DrawIndividual(copy, trace, centre, centre, o.size, o.lineWidth);
      return Finish();
    }
    case CliCommand::kTracePage: {
      TraceSurface trace(stdout);
      DrawPage(archive, trace, g, 0, o.size, o.lineWidth);
      return Finish();
    }
    case CliCommand::kRender:
    case CliCommand::kSheet: {
      bool written = false;
      if (o.command == CliCommand::kRender) {
        Individual copy;
        TellReducedStrength(o, run->Exaggerated(archive.At(g, o.position), copy));
        written = WriteFacePicture(copy, o.size, LineWidthForSize(o.size), o.file.c_str());
      } else if (o.exaggeration == kExaggerationNeutral) {
        written = WriteSheetPicture(archive, g, o.size, o.file.c_str());
      } else {
        written = WriteSheetPicture(
            archive, g, o.size, o.file.c_str(),
            [&](const Individual& record, Individual& face) { run->Exaggerated(record, face); });
      }
      if (written) return Finish();
      const int error = errno;
      Complain((CannotWrite(o.file) + ": " + WriteErrorText(error)).c_str());
      return kExitWriteFailed;
    }
    case CliCommand::kExport: {
      Individual copy;
      TellReducedStrength(o, run->Exaggerated(archive.At(g, o.position), copy));
      if (WriteFaceFile(copy, o.size, LineWidthForSize(o.size), o.file.c_str())) return Finish();
      const std::string text = "cannot write '" + o.file + "': " + WriteErrorText(errno);
      Complain(text.c_str());
      return kExitWriteFailed;
    }
    case CliCommand::kOutput: {
      // A right double click on cell P of the viewed generation G: it becomes the last output
      // face, then the seven files go to Output/; messages that would be boxes go to stderr.
      run->MarkOutput({g, o.position});
      {
        Individual copy;
        TellReducedStrength(o, run->Exaggerated(archive.At(g, o.position), copy));
      }
      PrepareOutputFolder(folders);  // the per-user folder is made now; a failure is reported next
      const MessageFn complain = [](const Message& message) { Complain(message); };
      const OutputResult result =
          run->Output(archive.At(g, o.position), complain, complain, folders.output.c_str());
      // Each file left unwritten, by name and reason, and the others that were therefore not
      // put in place; then status 1.
      for (int i = 0; i < result.failureCount; ++i) {
        const std::string text = folders.output + "/" + result.failedFile[i] + ": " +
                                 WriteErrorText(result.failedError[i]);
        Complain(text.c_str());
      }
      if (!result.Written() && !result.folderMissing) {
        std::string kept;
        for (const char* file : kOutputFiles) {
          bool failed = false;
          for (int i = 0; i < result.failureCount; ++i) {
            failed = failed || std::strcmp(result.failedFile[i], file) == 0;
          }
          if (!failed) kept += std::string(kept.empty() ? "" : ", ") + file;
        }
        const std::string text = folders.output + ": " + kept +
                                 " not replaced either (the seven files are replaced together; "
                                 "what the folder held stays as it was)";
        Complain(text.c_str());
      }
      const int status = Finish();
      return result.Written() ? status : kExitWriteFailed;
    }
    case CliCommand::kSave: {
      Message message;
      if (SaveRunFile(*run, o.file.c_str(), &message)) return Finish();
      Complain(message);
      return kExitWriteFailed;
    }
    default:
      return kExitUsage;
  }
}

// mimic-cli: loads generation 0, replays the selections as Enter presses, runs the command.
#include "CliRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CliArguments.h"
#include "CliPictures.h"
#include "CliQuality.h"
#include "CliSession.h"
#include "FaceRenderer.h"
#include "GenerationArchive.h"
#include "GenerationClock.h"
#include "RecordDump.h"
#include "SelectionRecord.h"
#include "TraceSurface.h"
#ifdef MIMIC_CLI_HAS_OUTPUT
#include "OutputFace.h"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFatal = 255;  // the program's exit code -1

int Finish() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Complain("cannot write the output");
    return kExitWriteFailed;
  }
  return kExitOk;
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
#ifndef MIMIC_CLI_HAS_OUTPUT
  if (o.command == CliCommand::kOutput) {
    Complain("output needs the build with the Qt side");
    return kExitUsage;
  }
#endif
  if (!o.directory.empty() && chdir(o.directory.c_str()) != 0) {
    const std::string text = "cannot change to '" + o.directory + "': " + std::strerror(errno);
    Complain(text.c_str());
    return kExitUsage;
  }

  if (o.command == CliCommand::kQuality) {
    return PrintQualityReport(o.runs, o.natural, stdout) ? Finish() : kExitFatal;
  }

  auto run = std::make_unique<CliSession>();  // tens of megabytes: never on the stack
  run->SetNatural(o.natural);
  if (const char* failure = run->archive.LoadGenerationZero("Data")) {
    Complain(failure);
    return kExitFatal;
  }
  run->Paint();
  for (const auto& marks : o.selections) {
    if (!run->Enter(marks)) return kExitFatal;
  }

  GenerationArchive& archive = run->archive;
  const int g = o.generation;
  switch (o.command) {
    case CliCommand::kDump:
      for (int p = 0; p < kPopulationSize; ++p) DumpRecord(stdout, g, p, archive.At(g, p));
      return Finish();
    case CliCommand::kCheck:
      PrintFaceChecks(archive, g, run->checker, stdout);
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
      archive.DrawPage(trace, g, 0, o.size, o.lineWidth);
      return Finish();
    }
    case CliCommand::kRender:
    case CliCommand::kSheet: {
      const std::string failure =
          o.command == CliCommand::kRender
              ? WriteFacePicture(archive.At(g, o.position), o.size, o.file.c_str())
              : WriteSheetPicture(archive, g, o.size, o.file.c_str());
      if (failure.empty()) return Finish();
      Complain(failure.c_str());
      return kExitWriteFailed;
    }
#ifdef MIMIC_CLI_HAS_OUTPUT
    case CliCommand::kOutput: {
      // A right double click on cell P of the viewed generation G: it becomes the last output
      // face, then the seven files go to Output/; messages that would be boxes go to stderr.
      run->selection.lastOutput.generation[0] = g;
      run->selection.lastOutput.position[0] = o.position;
      OutputContext context;
      context.colors = run->colors;
      context.cellSize = kPrimingCellSize;
      context.previewSize = 0;
      context.clock = &run->clock;
      context.selection = &run->selection;
      OutputFace(archive.At(g, o.position), context, Complain, Complain);
      return Finish();
    }
#endif
    default:
      return kExitUsage;
  }
}

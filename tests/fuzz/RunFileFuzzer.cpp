// Fuzz target: the run-file reader. Whatever the bytes, opening either gives a run or a message
// naming the file, never both; a refused file leaves the random state alone; a run that opens
// saves to a file that opens again to the very same records; and a run log that opens is
// written back saying the same times and the same last face (nothing read as another value).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RandomSource.h"
#include "RegularFile.h"
#include "RunFile.h"
#include "ScriptedRun.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

std::int32_t FixedClock() {
  return 1000;
}

bool SameRecords(const RunState& a, const RunState& b) {
  if (a.Newest() != b.Newest()) return false;
  for (int g = 0; g <= a.Newest(); ++g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      const Individual& x = a.archive.At(g, p);
      const Individual& y = b.archive.At(g, p);
      if (std::memcmp(&x.face, &y.face, sizeof x.face) != 0 ||
          std::memcmp(&x.hair, &y.hair, sizeof x.hair) != 0) {
        return false;
      }
    }
  }
  return true;
}

// The run log the run writes, opened again: the same generations, seconds and last face.
bool LogReadsBackTheSame(RunState& run) {
  static char folder[] = "/tmp/mimic-fuzz-log-XXXXXX";
  static const bool made = mkdtemp(folder) != nullptr;
  if (!made) return true;
  GenerationClock clock = run.clock;  // the copy counts on; the run's own stays as it was
  if (!clock.WriteRunLog(run.selection, {}, folder)) return true;
  std::string bytes;
  if (ReadRegularFile((std::string(folder) + "/Rireki.txt").c_str(), kMaxRunFileBytes, &bytes)) {
    return true;
  }
  OpenedRun again = RunFromBytes(bytes, "Rireki.txt", kData, FixedClock);
  if (again.run == nullptr || again.run->Newest() != run.Newest()) return false;
  for (int g = 0; g < run.Newest(); ++g) {
    if (static_cast<int>(again.run->clock.GenerationSeconds(g)) !=
        static_cast<int>(run.clock.GenerationSeconds(g))) {
      return false;
    }
  }
  return again.run->selection.lastOutput.generation[0] == run.selection.lastOutput.generation[0] &&
         again.run->selection.lastOutput.position[0] == run.selection.lastOutput.position[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  const std::string text(reinterpret_cast<const char*>(bytes), length);
  SetRandomState(12345);
  OpenedRun opened = RunFromBytes(text, "fuzz.mimic", kData, FixedClock);
  if (opened.run == nullptr) {
    if (std::strcmp(opened.message.Text(), "fuzz.mimic") != 0) std::abort();
    if (RandomState() != 12345u) std::abort();
    return 0;
  }
  if (opened.message) std::abort();
  if (opened.fromRunLog && !LogReadsBackTheSame(*opened.run)) std::abort();
  // Saved and opened again: the same run. A fresh run (from an empty file) has not drawn its
  // first page yet, which a replay does and which fills in what drawing measures.
  SettleNewestPage(*opened.run);
  const std::string again = RunFileText(*opened.run);
  OpenedRun reopened = RunFromBytes(again, "again.mimic", kData, FixedClock);
  if (reopened.run == nullptr || !SameRecords(*opened.run, *reopened.run)) std::abort();
  return 0;
}

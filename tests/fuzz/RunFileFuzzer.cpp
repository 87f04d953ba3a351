// Fuzz target: the run-file reader. Whatever the bytes, opening either gives a run or a message
// naming the file, never both; a refused file leaves the random state alone; and a run that
// opens saves to a file that opens again to the very same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RandomSource.h"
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
  // Saved and opened again: the same run. A fresh run (from an empty file) has not drawn its
  // first page yet, which a replay does and which fills in what drawing measures.
  SettleNewestPage(*opened.run);
  const std::string again = RunFileText(*opened.run);
  OpenedRun reopened = RunFromBytes(again, "again.mimic", kData, FixedClock);
  if (reopened.run == nullptr || !SameRecords(*opened.run, *reopened.run)) std::abort();
  return 0;
}

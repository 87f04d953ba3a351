// Fuzz target: the data-file reader. The input bytes are read as a face file, a hairline file
// and a hair-element file; when all three load, the faces are normalised as at start-up, their
// relative sets derived, and the first one drawn (values such as "-0", "1e6" or "0x1p-1074"
// pass the reader as numbers and must draw safely; "nan", "inf" and "1e999" are refused).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AnchorGroups.h"
#include "FaceDataReader.h"
#include "FaceRenderer.h"

namespace {

// The bytes live in an anonymous in-memory file, named through /proc so that the reader opens
// it by path like any data file.
struct MemoryFile {
  int fd = -1;
  char path[64] = {};
  MemoryFile() {
    fd = memfd_create("mimic-fuzz-data", 0);
    if (fd < 0) std::abort();
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  }
  void Set(const std::uint8_t* bytes, std::size_t length) {
    if (ftruncate(fd, 0) != 0) std::abort();
    std::size_t done = 0;
    while (done < length) {
      const ssize_t n = pwrite(fd, bytes + done, length - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
  }
};

bool KnownMessage(MessageId m) {
  static constexpr MessageId kMessages[] = {
      MessageId::kFacePoints,
      MessageId::kFaceFlags,
      MessageId::kHaegiwaPoints,
      MessageId::kHaegiwaFlags,
      MessageId::kKamiyousoPoints,
      MessageId::kKamiyousoFlags,
      // A file whose lines end in a lone CR says so instead.
      MessageId::kFaceCrOnly,
      MessageId::kHaegiwaCrOnly,
      MessageId::kKamiyousoCrOnly,
  };
  for (MessageId k : kMessages) {
    if (m == k) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  static MemoryFile file;
  static Individual* generation0 = new Individual[kPopulationSize];
  file.Set(bytes, length);

  Individual& first = generation0[0];
  first = Individual{};
  const Message failures[3] = {
      ReadFaceFile(file.path, first.face),
      ReadHaegiwaFile(file.path, first.hair.haegiwa),
      ReadKamiyousoFile(file.path, first.hair.kamiyouso),
  };
  for (const Message& m : failures) {
    // A readable file never fails to open; every other failure is one of the section messages.
    if (m && !KnownMessage(m.Id())) std::abort();
  }
  if (failures[0] || failures[1] || failures[2]) return 0;

  // As LoadStartPopulation does with 24 faces: every record starts as a copy of the first.
  for (int i = 1; i < kPopulationSize; ++i) generation0[i] = first;
  NormalizeLoadedFaces(generation0);
  for (int i = 0; i < kPopulationSize; i += 47) MakeRelative(generation0[i]);

  NullSurface surface;
  DrawIndividual(generation0[0], surface, 150.0, 150.0, 300, 2);
  DrawIndividual(generation0[47], surface, 93.0, 93.0, 186, 2);
  if (surface.LiveObjectCount() != 0) std::abort();
  return 0;
}

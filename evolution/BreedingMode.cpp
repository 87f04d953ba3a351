// The breeding modes' names as run files and the command line spell them.
#include "BreedingMode.h"

#include <cstring>

namespace {
constexpr const char* kNames[kBreedingModeCount] = {"classic", "natural", "guided"};
}

const char* BreedingModeName(BreedingMode mode) {
  const int m = static_cast<int>(mode);
  return m >= 0 && m < kBreedingModeCount ? kNames[m] : "";
}

bool BreedingModeNamed(const char* name, BreedingMode& mode) {
  for (int m = 0; m < kBreedingModeCount; ++m) {
    if (std::strcmp(name, kNames[m]) == 0) {
      mode = static_cast<BreedingMode>(m);
      return true;
    }
  }
  return false;
}

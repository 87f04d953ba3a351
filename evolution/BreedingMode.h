// How a run breeds its children: the plain operators, the same with the guard, or guided breeding.
#pragma once

#include <cstdint>

enum class BreedingMode : std::uint8_t {
  kClassic,  // the plain crossover and mutation operators, exactly as they have always bred
  kNatural,  // the same with "keep faces natural": moves boxed in, broken children bred again
  kGuided,   // whole regions from marked faces, whole-shape moves, steps that adapt
};
inline constexpr int kBreedingModeCount = 3;
// What new runs use unless the person chose otherwise.
inline constexpr BreedingMode kDefaultBreedingMode = BreedingMode::kGuided;

// "classic", "natural", "guided": the names run files and the command line use.
const char* BreedingModeName(BreedingMode mode);
// The mode with that name; false when there is none.
bool BreedingModeNamed(const char* name, BreedingMode& mode);

// The hidden target people of the likeness benchmark: face descriptions in the face generator's
// format, built by the generator and loaded as generation 0 is, so that a target is a face record
// exactly like a starting face.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Individual.h"

struct LikenessTarget {
  std::string title;     // the description's title without its "inside:" / "outside:" word
  bool outside = false;  // beyond the starting faces' range in some proportion
  std::unique_ptr<Individual> face;  // settled: absolute sets as a drawing leaves them
};

// The targets committed with the program (likeness/targets.txt, built in).
extern const char* const kLikenessTargetsText;

// Reads and builds the targets of a description text. Each face's title starts with "inside:"
// or "outside:". Returns "" or what is wrong (naming the line or the face).
std::string ReadLikenessTargets(const std::string& text, std::vector<LikenessTarget>& targets);

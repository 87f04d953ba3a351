// Loads a data folder as the program does and lists the mutation groups whose ordering test
// a starting face breaks (such a group could never mutate from that face).
#pragma once

#include <string>
#include <vector>

// One line per broken group, e.g. "face 3: face group 30"; a load failure gives its message.
std::vector<std::string> CheckStartingFaces(const std::string& dataDir);

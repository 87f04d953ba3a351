// Loads a data folder as the program does and lists the mutation groups whose ordering test
// a starting face breaks (such a group could never mutate from that face), and the held
// groups whose test it meets.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The face groups that the starting faces hold still on purpose: their test-only values lie
// where no try meets the group's test, so the group never moves (the crown 166, 167, 174; the
// jaw 170-173; the shoulders' anchor 161). See BuildHead and BuildNeck.
inline constexpr int kHeldFaceGroups[] = {44, 46, 49};
inline bool IsHeldFaceGroup(int group) {
  return std::find(std::begin(kHeldFaceGroups), std::end(kHeldFaceGroups), group) !=
         std::end(kHeldFaceGroups);
}

// One line per wrong group, e.g. "face 3: face group 30" (it can't move) or "face 3: held
// face group 44 can move"; a load failure gives its message.
std::vector<std::string> CheckStartingFaces(const std::string& dataDir);

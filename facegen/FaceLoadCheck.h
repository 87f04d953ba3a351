// Loads a data folder as the program does and lists the mutation groups whose ordering test
// a starting face breaks (such a group could never mutate from that face), and the held
// groups whose test it meets.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The face groups that the starting faces hold still on purpose: values the drawing never
// shows lie where no try meets the group's test, so the group never moves. Their drift only
// ever broke faces: the nose's flare line (15), the mouth line (29), the lower lip and its
// inner edge (30, 31), the forehead lines (34), the chin (42, 43), the crown (44), the jaw (46)
// and the shoulders' anchor (49). See facegen/FaceBuilder.cpp.
inline constexpr int kHeldFaceGroups[] = {15, 29, 30, 31, 34, 42, 43, 44, 46, 49};
inline bool IsHeldFaceGroup(int group) {
  return std::find(std::begin(kHeldFaceGroups), std::end(kHeldFaceGroups), group) !=
         std::end(kHeldFaceGroups);
}

// One line per wrong group, e.g. "face 3: face group 30" (it can't move) or "face 3: held
// face group 44 can move"; a load failure gives its message.
std::vector<std::string> CheckStartingFaces(const std::string& dataDir);

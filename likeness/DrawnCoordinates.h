// The genome coordinates that show: those some mutation group moves and whose change changes
// the drawing of some starting face.
#pragma once

#include <string>
#include <vector>

#include "Individual.h"

// Found by trying rather than from a list, so that it stays true when the drawing or the groups
// change: each coordinate a group may move is moved by 3 units (then by -3, in case a drawing
// clamps it) in a copy of each of the `count` faces until the drawing of one, traced at 300
// pixels (one pixel a face unit), differs. Coordinates the drawing replaces (mirrors, points put
// on others, x on the midline) never show.
// The tries run in up to `workers` processes.
std::vector<int> FindDrawnCoordinates(const Individual* faces, int count, int workers = 1);

// "face 171.x" or "hairline 5.y" for a genome value (StartingFaceSpan numbering).
std::string GenomeValueName(int v);

// Contact sheets of the likeness runs: each target beside the nearest starting face and the
// nearest faces the simulated person reached, to look at what the distances mean.
#pragma once

#include <string>
#include <vector>

#include "Individual.h"

// One row of a sheet: the faces left to right.
using LikenessSheetRow = std::vector<const Individual*>;

// Writes the rows as a PNG (or BMP, by the extension) with square cells of `cellSize`, each
// face drawn from a copy, white around. False when the file cannot be written.
bool WriteLikenessSheet(const std::vector<LikenessSheetRow>& rows, int cellSize,
                        const std::string& path);

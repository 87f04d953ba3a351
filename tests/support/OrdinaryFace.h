// A well-formed face built in code and the starting-face data files made from it, shared by
// the tests of every folder that needs a valid face or a valid Data folder.
#pragma once

#include <filesystem>

#include "Individual.h"

// A plain face whose every point passes every face and hairline group test: absolute sets
// and flags as a data file would give them (already in the normalised frame), relative sets
// derived from them. `variant` (0..23) moves a few features by whole units so that faces differ.
Individual OrdinaryFace(int variant = 0);

// dir/Data/facedata1..24/{face,haegiwa}.txt and dir/Data/facedata1/kamiyouso.txt holding
// OrdinaryFace(0..23) in the data-file form. False when a folder or file could not be written.
bool WriteOrdinaryDataFiles(const std::filesystem::path& dir);

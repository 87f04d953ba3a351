// Reader of the starting-face data files and the start-up population of generation 0.
#pragma once

#include "Individual.h"

// Each reader zeroes the block's absolute points and flags, then reads the file. Returns
// nullptr on success, otherwise the English failure message of the section being read.
// The caller shows it and ends the process with exit code -1.
const char* ReadFaceFile(const char* path, FaceFeatures& face);
const char* ReadHaegiwaFile(const char* path, HaegiwaData& haegiwa);
const char* ReadKamiyousoFile(const char* path, KamiyousoData& kamiyouso);

// Fills the 48 records of generation 0 from dataDir/facedata1..24 (dataDir is "Data" in the
// program), normalises them and derives their relative sets. Same failure contract.
const char* LoadStartPopulation(Individual* generation0, const char* dataDir = "Data");

// The three normalisation passes over the 48 records of generation 0.
void NormalizeLoadedFaces(Individual* generation0);

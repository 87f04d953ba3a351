// Reader of the starting-face data files and the start-up population of generation 0.
#pragma once

#include "Individual.h"
#include "Message.h"

// Each reader zeroes the block's absolute points and flags, then reads the file. Returns no
// message on success, otherwise the failure of the section being read.
// The caller shows it and ends the process with exit code -1.
Message ReadFaceFile(const char* path, FaceFeatures& face);
Message ReadHaegiwaFile(const char* path, HaegiwaData& haegiwa);
Message ReadKamiyousoFile(const char* path, KamiyousoData& kamiyouso);

// The starting faces as the data files give them, before anything is derived from them: 24
// faces, 24 hairlines and the one set of hair elements (absolute points and flags; the relative
// sets stay zero). A run keeps them, so that a saved run carries its own starting faces.
inline constexpr int kStartFaceCount = 24;
struct StartFaces {
  FaceFeatures face[kStartFaceCount];
  HaegiwaData haegiwa[kStartFaceCount];
  KamiyousoData kamiyouso;
};

// Reads dataDir/facedata1..24 into `faces`. Same failure contract as the readers; the message's
// reason names the file that failed (kInDataFile, or kDataFileUnopened with why it could not be
// opened), so a front end can show it beside the message's own words.
Message ReadStartFaces(StartFaces& faces, const char* dataDir = "Data");
// Makes the 48 records of generation 0 from the starting faces: copies (records 24..47 take the
// second face and hairline), normalisation, relative sets. Values that did not
// come through the reader (a saved run's copy) are checked as the reader checks them, with the
// same messages; with the dataDir they were read from, the reason names the file.
Message BuildStartPopulation(const StartFaces& faces, Individual* generation0,
                             const char* dataDir = nullptr);

// Fills the 48 records of generation 0 from dataDir/facedata1..24 (dataDir is "Data" in the
// program), normalises them and derives their relative sets. Same failure contract.
Message LoadStartPopulation(Individual* generation0, const char* dataDir = "Data");

// The three normalisation passes over the 48 records of generation 0.
void NormalizeLoadedFaces(Individual* generation0);

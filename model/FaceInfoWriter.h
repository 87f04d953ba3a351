// Writer of one face as text (face.txt, haegiwa.txt, kamiyouso.txt) and of the colour file.
// The face files are in the layout the data-file reader reads, so a written face can serve as
// a starting face; the generator of the Data folder writes its files with the same functions.
#pragma once

#include "ColorSet.h"
#include "Individual.h"
#include "Message.h"

// The reason an output's message carries (kOutputFileFailed): the file that failed and why
// (errno), shown beside the message's own words.
Message OutputFileFailed(const char* path, int error);

enum class TextWriteStatus {
  kOk,
  kOpenFailed,   // the file could not be created; nothing was written
  kCloseFailed,  // written, but flushing or closing failed (a full device, a write error)
};

// One text file each, created anew, CR LF line ends, numbers in the "C" locale.
// Face and haegiwa files hold the absolute points and the flags as they stand.
TextWriteStatus WriteFaceText(const char* path, const FaceFeatures& face);
TextWriteStatus WriteHaegiwaText(const char* path, const HaegiwaData& haegiwa);
// The kamiyouso file holds the absolute entries multiplied by 5/3, the inverse of the 0.6 the
// loader applies: positions in both coordinates, width entries in x only, axis entries not
// at all (and their line has one blank less before the x).
TextWriteStatus WriteKamiyousoText(const char* path, const KamiyousoData& kamiyouso);
// Slots 0..9 with their Shift-JIS labels and red, green, blue parts.
TextWriteStatus WriteColorText(const char* path, const ColorSet& colors);

// Writes outputDir/face.txt, haegiwa.txt and kamiyouso.txt from the record's absolute sets
// and flags, each whole or not at all. An open or close failure is reported through show and
// ends the writing. Returns nullptr, or the name of the file that failed with the reason (an
// errno value) in *error.
const char* WriteFaceInformation(Individual record, const MessageFn& show,
                                 const char* outputDir = "Output", int* error = nullptr);

// Writes outputDir/colordata.txt with slots 0..9. False when it failed (reason in *error).
bool WriteColorData(ColorSet colors, const MessageFn& show, const char* outputDir = "Output",
                    int* error = nullptr);

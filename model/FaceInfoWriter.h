// Writer of one face as text (face.txt, haegiwa.txt, kamiyouso.txt) and of the colour file.
#pragma once

#include "ColorSet.h"
#include "Individual.h"
#include "Message.h"

// Writes outputDir/face.txt, haegiwa.txt and kamiyouso.txt from the record's absolute sets
// and flags. An open or close failure is reported through show and ends the writing.
void WriteFaceInformation(Individual record, const MessageFn& show,
                          const char* outputDir = "Output");

// Writes outputDir/colordata.txt with slots 0..9.
void WriteColorData(ColorSet colors, const MessageFn& show, const char* outputDir = "Output");

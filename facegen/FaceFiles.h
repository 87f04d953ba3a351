// Writes the starting-face data folder from the face descriptions.
#pragma once

#include <string>

#include "FaceDescription.h"

// Writes dataDir/facedataN/face.txt and haegiwa.txt for every face of the book and
// dataDir/facedata1/kamiyouso.txt, creating the folders. Returns an empty string on success,
// otherwise what failed.
std::string WriteStartingFaces(const FaceBook& book, const std::string& dataDir);

// Reads a whole text file; false when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

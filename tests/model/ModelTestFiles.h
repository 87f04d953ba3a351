// Helpers of the model tests: generated data files (temporary folders and whole-file reads and
// writes come with this header from the shared test support).
#pragma once

#include <filesystem>
#include <string>

#include "TestFiles.h"

// n times the given text.
std::string Repeat(const std::string& text, int n);

// Valid data files in the numbered colon form, different for every face number n (1..24).
// Face n: feature point i = (-(i % 40) - n / 8.0, (200 - i) * (0.5 + n / 16.0) + n), flag
// f = (f + n) % 5; so 154 lies 13 * (0.5 + n / 16) below 167 and feature 166 has x = -6 - n/8.
// Haegiwa n: point i = (-(i + 1) - n, i * 0.25 - 40), flag f = (f * n) % 4.
// Kamiyouso: entry i = (i + 0.5, 2 * i), except width entries (3 + i, 0.5) and axis entries
// (i % 2, 1); flag f = f % 3.
std::string FaceText(int n);
std::string HaegiwaText(int n);
std::string KamiyousoText();

// dir/facedata1..24/{face,haegiwa}.txt and dir/facedata1/kamiyouso.txt from the texts above.
void WriteStartFaces(const std::filesystem::path& dir);

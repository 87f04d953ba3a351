// mimic-cli likeness: the options after the command word, and the command itself.
#pragma once

#include <string>

#include "LikenessReport.h"

// Limits of the likeness options.
inline constexpr int kMaxLikenessSeeds = 100;
inline constexpr int kMaxLikenessChildren = 100000;
inline constexpr int kMaxLikenessVarietyRuns = 100;
inline constexpr int kMaxLikenessJobs = 256;

// Reads `count` arguments after "likeness" into `options`: "" or what is wrong.
std::string ReadLikenessArguments(int count, const char* const* args, LikenessOptions& options);

// The tables on stdout; the exit status (0, or 255 when faces or targets cannot be loaded).
int RunLikeness(const char* dataFolder, const LikenessOptions& options);

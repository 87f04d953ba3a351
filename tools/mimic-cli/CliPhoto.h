// mimic-cli's photo start: the landmarks and fit commands and the run --photo begins.
#pragma once

#include <memory>

#include "CliArguments.h"
#include "RunState.h"

// landmarks FILE: prints the faces and their points; returns the exit status.
int PrintPhotoLandmarks(const CliOptions& options);
// fit FILE DIR: writes the fitted face as a starting face; returns the exit status.
int WritePhotoFit(const CliOptions& options);
// The fresh run of --photo from the usual starting faces in dataDir, or nullptr once the reason
// is said on stderr.
std::unique_ptr<RunState> StartRunFromPhoto(const CliOptions& options, const char* dataDir);
